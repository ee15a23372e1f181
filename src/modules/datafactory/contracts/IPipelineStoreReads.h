#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/DateTimeOffset.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/datafactory/contracts/PipelineDetail.h"
#include "modules/datafactory/contracts/PipelineSummary.h"

namespace modules::datafactory {

// Reads the install's pipelines.
class IPipelineStoreReads {
 public:
  virtual ~IPipelineStoreReads() = default;
  virtual base::Task<base::wire::List<PipelineSummary>> ListAsync(
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<std::optional<PipelineDetail>> DetailAsync(
      std::optional<std::string> id, base::CancellationToken cancellation = {}) = 0;
  // One entry per pipeline with unpublished changes.
  virtual base::Task<base::wire::List<std::string>> DirtyAsync(base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::datafactory
