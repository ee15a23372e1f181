#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/DateTimeOffset.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/datafactory/contracts/PipelineGraph.h"

namespace modules::datafactory {

// Reads a pipeline's graph.
class IPipelineGraphStoreReads {
 public:
  virtual ~IPipelineGraphStoreReads() = default;
  virtual base::Task<std::optional<PipelineGraph>> GraphAsync(std::optional<std::string> pipelineId,
                                                              base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::datafactory
