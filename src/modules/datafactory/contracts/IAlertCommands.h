#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/DateTimeOffset.h"
#include "base/Task.h"
#include "base/wire/Types.h"

namespace modules::datafactory {

// Marks alerts acknowledged or not.
class IAlertCommands {
 public:
  virtual ~IAlertCommands() = default;
  virtual base::Task<> SetAcknowledgedAsync(std::optional<std::string> alertId, bool acknowledged,
                                            base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::datafactory
