/*
 * Splits an approval step into two executors with a pause for a person's answer between them. The
 * ask half stores the message in run state and returns the question; the resume half reads that
 * message back when the answer arrives and sends it on. They share no object, only the state key
 * "pending." plus the node id in the "approvals" scope, so both must be built with the same node
 * id.
 */
#include "modules/chat/workflows/executors/ApprovalExecutors.h"

namespace modules::chat {

ApprovalAskExecutor::ApprovalAskExecutor(std::string nodeId, std::string question)
    : TypedWorkflowExecutor(nodeId + ".ask"), nodeId_(std::move(nodeId)), question_(std::move(question)) {}

base::Task<WorkflowApprovalRequest> ApprovalAskExecutor::HandleAsync(WorkflowMessage message,
                                                                     IWorkflowContext& context,
                                                                     base::CancellationToken cancellation) {
  // A second message before the answer replaces the first: one question per step at a time.
  base::Task<> parked =
      context.QueueStateUpdateAsync("pending." + nodeId_, message, "approvals", cancellation);
  // The message is parked before the request is returned, so an answer to that request finds it in
  // the state.
  co_await parked;
  WorkflowApprovalRequest request{nodeId_, question_, message.Text};
  co_return request;
}

ApprovalResumeExecutor::ApprovalResumeExecutor(std::string nodeId, std::string question)
    : TypedWorkflowExecutor(nodeId + ".resume"), nodeId_(std::move(nodeId)), question_(std::move(question)) {}

base::Task<WorkflowMessage> ApprovalResumeExecutor::HandleAsync(WorkflowApprovalResponse response,
                                                                IWorkflowContext& context,
                                                                base::CancellationToken cancellation) {
  base::Task<std::any> reading = context.ReadStateAsync("pending." + nodeId_, "approvals", cancellation);
  std::any parked = co_await reading.Take();
  // The pointer form of any_cast gives null for an empty value or another type instead of
  // throwing; the message is then built from the question.
  auto* waiting = std::any_cast<WorkflowMessage>(&parked);
  WorkflowMessage message = waiting ? std::move(*waiting) : WorkflowMessage(question_);
  // The plain node id is used, not Id(): for the step "review" this executor's own id is
  // "review.resume", but later steps see "review".
  message.FromNodeId = nodeId_;
  message.Approved = response.Approved;
  co_return message;
}

}  // namespace modules::chat
