#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/DateTimeOffset.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/datafactory/contracts/PipelineCreateResult.h"
#include "modules/datafactory/contracts/PipelineGraph.h"

namespace modules::datafactory {

// Creates, publishes and deletes pipelines and saves their graphs.
class IPipelineCommands {
 public:
  virtual ~IPipelineCommands() = default;
  virtual base::Task<std::optional<PipelineCreateResult>> CreateAsync(
      std::optional<std::string> name, std::optional<std::string> description,
      base::CancellationToken cancellation = {}) = 0;
  // Publishes every pipeline; answers a count nothing reads.
  virtual base::Task<std::int32_t> PublishAllAsync(base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<> DeleteAsync(std::optional<std::string> pipelineId,
                                   base::CancellationToken cancellation = {}) = 0;
  // Stores the whole graph.
  virtual base::Task<> SaveGraphAsync(PipelineGraph graph, base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::datafactory
