#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "modules/chat/contracts/WorkflowRunState.h"
#include "modules/chat/contracts/WorkflowStepKind.h"

namespace modules::chat {

// One step on the designer's canvas: only what the canvas shows of it.
class WorkflowGraphNode {
 public:
  std::string Id;
  std::string Title;
  // The step's principal setting (the agent or tool it runs), one line under the title. None is kept
  // apart from empty so that a snapshot gives back what it was given.
  std::optional<std::string> Detail = std::string();
  WorkflowStepKind Kind = WorkflowStepKind::Agent;
  std::int32_t InPortCount = 1;
  std::int32_t OutPortCount = 1;
  WorkflowRunState RunState = WorkflowRunState::Idle;
  bool IsStart = false;
  // The card's top-left corner in content coordinates.
  float X = 0;
  float Y = 0;
};

}  // namespace modules::chat
