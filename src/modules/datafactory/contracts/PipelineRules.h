#pragma once

#include <optional>

#include "modules/datafactory/contracts/DeleteRefusal.h"
#include "modules/datafactory/contracts/PipelineSummary.h"

namespace modules::datafactory {

// Rules over existing pipelines.
class PipelineRules {
 public:
  // Only a paused pipeline may be deleted: its trigger would otherwise start a pipeline that is gone.
  static std::optional<modules::datafactory::DeleteRefusal> DeleteRefusal(const PipelineSummary& pipeline);
};

}  // namespace modules::datafactory
