#pragma once

#include <string>

#include "modules/chat/contracts/WorkflowPortRef.h"

namespace modules::chat {

// One connection on the designer's canvas, from an output port to an input port. The source port's
// index is the connection's order among the step's ways out.
class WorkflowGraphEdge {
 public:
  std::string Id;
  std::string Condition;
  WorkflowPortRef From{.Side = WorkflowPortSide::Out};
  WorkflowPortRef To{.Side = WorkflowPortSide::In};
};

}  // namespace modules::chat
