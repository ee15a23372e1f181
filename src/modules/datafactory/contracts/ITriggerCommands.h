#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/DateTimeOffset.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/datafactory/contracts/TriggerSummary.h"

namespace modules::datafactory {

// Saves, switches and deletes triggers.
class ITriggerCommands {
 public:
  virtual ~ITriggerCommands() = default;
  // The trigger as the install stored it.
  virtual base::Task<std::optional<TriggerSummary>> SaveAsync(TriggerSummary trigger,
                                                              base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<> SetEnabledAsync(std::optional<std::string> triggerId, bool enabled,
                                       base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<> DeleteAsync(std::optional<std::string> triggerId,
                                   base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::datafactory
