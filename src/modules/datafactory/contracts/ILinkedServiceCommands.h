#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/DateTimeOffset.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/datafactory/contracts/LinkedServiceTally.h"
#include "modules/datafactory/contracts/ServiceHealth.h"

namespace modules::datafactory {

// Asks the install to test linked services.
class ILinkedServiceCommands {
 public:
  virtual ~ILinkedServiceCommands() = default;
  // The health the install's test found; it records it on the service.
  virtual base::Task<ServiceHealth> TestAsync(std::optional<std::string> serviceId,
                                              base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<std::optional<LinkedServiceTally>> TestAllAsync(
      base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::datafactory
