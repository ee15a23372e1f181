#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/DateTimeOffset.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/datafactory/contracts/RunSummary.h"

namespace modules::datafactory {

// Starts pipeline runs.
class IRunStarter {
 public:
  virtual ~IRunStarter() = default;
  virtual base::Task<std::optional<RunSummary>> StartAsync(std::optional<std::string> pipelineId,
                                                           std::optional<std::string> startedBy,
                                                           base::CancellationToken cancellation = {}) = 0;
  // A new run from the failed activity on.
  virtual base::Task<std::optional<RunSummary>> RerunFromFailedAsync(
      std::optional<std::string> runId, base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::datafactory
