#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/DateTimeOffset.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/datafactory/contracts/DataFreshness.h"
#include "modules/datafactory/contracts/RunSummary.h"

namespace modules::datafactory {

// Reads the install's clock, runs and dataset freshness.
class IMonitoringStoreReads {
 public:
  virtual ~IMonitoringStoreReads() = default;
  // The install's current time at its offset.
  virtual base::Task<base::DateTimeOffset> ClockAsync(base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::List<RunSummary>> RunsAsync(base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::List<DataFreshness>> FreshnessAsync(
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<std::optional<RunSummary>> RunAsync(std::optional<std::string> id,
                                                         base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::datafactory
