/*
 * Unwraps a response so that its bare data travels the port's outgoing edges, answers a request
 * with an empty value, which routes nothing, and fails the returned task for other types.
 */
#include "modules/chat/workflows/engine/WorkflowExecutor.h"

namespace modules::chat {

base::Task<std::any> WorkflowRequestPort::ExecuteAsync(std::any message, IWorkflowContext&,
                                                       base::CancellationToken) {
  if (auto* response = std::any_cast<WorkflowPortResponse>(&message)) return base::FromResult(response->Data);
  if (IsRequest(message)) return base::FromResult(std::any());
  return base::FromException<std::any>(std::make_exception_ptr(base::InvalidOperationException(
      "The request port '" + Id() + "' cannot take a message of this type.")));
}

}  // namespace modules::chat
