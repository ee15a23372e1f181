/*
 * Turns the reason a list is empty into its sentence; None, like a value without its own case,
 * gives no message.
 */
#include "modules/datafactory/contracts/PipelineListResult.h"

namespace modules::datafactory {

std::optional<std::string> PipelineListResult::EmptyMessage() const {
  switch (Empty) {
    case PipelineEmptyState::NoPipelines:
      return "No pipelines yet";
    case PipelineEmptyState::NoMatch:
      return "No pipeline matches this filter and search.";
    case PipelineEmptyState::None:
      break;
  }
  return std::nullopt;
}

}  // namespace modules::datafactory
