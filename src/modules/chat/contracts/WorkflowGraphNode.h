#pragma once

#include <cstdint>
#include <string>

#include "modules/chat/contracts/WorkflowStepKind.h"

namespace modules::chat {

// One step on the designer's canvas: only what the canvas shows of it.
class WorkflowGraphNode {
 public:
  std::string Id;
  std::string Title;
  // The step's principal setting (the agent or tool it runs), one line under the title.
  std::string Detail;
  WorkflowStepKind Kind = WorkflowStepKind::Agent;
  std::int32_t InPortCount = 1;
  std::int32_t OutPortCount = 1;
  bool IsStart = false;
  // The card's top-left corner in content coordinates.
  float X = 0;
  float Y = 0;
};

}  // namespace modules::chat
