#pragma once

#include <optional>
#include <string>

namespace modules::administration {

// Keeps the environment last chosen for the next start.
class IEnvironmentMemory {
 public:
  virtual ~IEnvironmentMemory() = default;
  virtual std::optional<std::string> Recall() const = 0;
  virtual void Remember(const std::string& environmentId) = 0;
};

}  // namespace modules::administration
