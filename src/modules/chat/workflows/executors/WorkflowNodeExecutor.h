#pragma once

#include "modules/chat/workflows/WorkflowMessage.h"
#include "modules/chat/workflows/engine/WorkflowExecutor.h"

namespace modules::chat {

// The executors of steps that take a message and answer one.
using WorkflowNodeExecutor = TypedWorkflowExecutor<WorkflowMessage, WorkflowMessage>;

}  // namespace modules::chat
