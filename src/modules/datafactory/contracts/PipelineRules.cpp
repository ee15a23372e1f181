/*
 * Refuses deletion in every state but Paused, so a state number this build has no name for is
 * refused too.
 */
#include "modules/datafactory/contracts/PipelineRules.h"

namespace modules::datafactory {

std::optional<DeleteRefusal> PipelineRules::DeleteRefusal(const PipelineSummary& pipeline) {
  if (pipeline.State == PipelineState::Paused) return std::nullopt;
  // Written with its namespace because the method of the same name hides the type here.
  return modules::datafactory::DeleteRefusal{.Reason = "Pause the " + pipeline.Trigger +
                                                       " trigger before deleting this pipeline."};
}

}  // namespace modules::datafactory
