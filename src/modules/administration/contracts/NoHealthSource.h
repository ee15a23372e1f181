#pragma once

#include "modules/administration/contracts/IHealthSource.h"

namespace modules::administration {

// No hub source is bound.
class NoHealthSource final : public IHealthSource {
 public:
  std::vector<std::string> Bound() const override { return {}; }
};

}  // namespace modules::administration
