#pragma once

#include "modules/administration/contracts/IEnvironmentMemory.h"

namespace modules::administration {

// Remembers nothing: every start begins without a chosen environment.
class NoEnvironmentMemory final : public IEnvironmentMemory {
 public:
  std::optional<std::string> Recall() const override { return std::nullopt; }
  void Remember(const std::string&) override {}
};

}  // namespace modules::administration
