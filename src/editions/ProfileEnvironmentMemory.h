#pragma once

#include <memory>
#include <optional>
#include <string>

#include "modules/administration/contracts/IEnvironmentMemory.h"

namespace host {
class IHostSettingsStore;
}

namespace editions {

// Administration's last chosen environment, kept in the profile's host settings so that the next
// start selects it again.
class ProfileEnvironmentMemory : public modules::administration::IEnvironmentMemory {
 public:
  explicit ProfileEnvironmentMemory(std::shared_ptr<host::IHostSettingsStore> hostSettings);

  std::optional<std::string> Recall() const override;
  void Remember(const std::string& environmentId) override;

 private:
  std::shared_ptr<host::IHostSettingsStore> hostSettings_;
};

}  // namespace editions
