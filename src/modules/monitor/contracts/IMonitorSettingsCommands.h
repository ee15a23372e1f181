#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/TimeSpan.h"

namespace modules::monitor {

// How long the install keeps fault occurrences. May raise FaultRefusedException.
class IMonitorSettingsCommands {
 public:
  virtual ~IMonitorSettingsCommands() = default;
  // None when the install has no saved value.
  virtual base::Task<std::optional<base::TimeSpan>> GetRetentionAsync(
      base::CancellationToken cancellation) = 0;
  virtual base::Task<> SetRetentionAsync(base::TimeSpan retention, base::CancellationToken cancellation) = 0;
};

}  // namespace modules::monitor
