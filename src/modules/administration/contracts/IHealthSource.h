#pragma once

#include <string>
#include <vector>

namespace modules::administration {

// Reports which hub sources are bound.
class IHealthSource {
 public:
  virtual ~IHealthSource() = default;
  virtual std::vector<std::string> Bound() const = 0;
};

}  // namespace modules::administration
