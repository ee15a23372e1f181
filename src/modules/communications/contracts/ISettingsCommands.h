#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/communications/contracts/CommunicationsSettings.h"
#include "modules/communications/contracts/SettingsSaveResult.h"

namespace modules::communications {

// Stores the module's sending settings; a caller needs the Admin role.
class ISettingsCommands {
 public:
  virtual ~ISettingsCommands() = default;
  virtual base::Task<std::optional<SettingsSaveResult>> SaveAsync(
      CommunicationsSettings settings, base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::communications
