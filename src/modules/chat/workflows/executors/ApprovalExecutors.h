#pragma once

#include <string>

#include "modules/chat/workflows/WorkflowMessage.h"
#include "modules/chat/workflows/engine/WorkflowExecutor.h"

namespace modules::chat {

// The first half of an approval step ("<id>.ask"): parks the message that reached the step in the
// run's "approvals" scope and asks the step's question through the port that follows it.
class ApprovalAskExecutor : public TypedWorkflowExecutor<WorkflowMessage, WorkflowApprovalRequest> {
 public:
  static constexpr const char* DefaultQuestion = "Approve this step?";
  ApprovalAskExecutor(std::string nodeId, std::string question);
  const std::string& NodeId() const { return nodeId_; }
  const std::string& Question() const { return question_; }
  base::Task<WorkflowApprovalRequest> HandleAsync(WorkflowMessage message, IWorkflowContext& context,
                                                  base::CancellationToken cancellation) override;

 private:
  std::string nodeId_;
  std::string question_;
};

// The second half ("<id>.resume"): takes the answer the port forwards and sends the parked message on,
// marked approved or not, as coming from the step itself.
class ApprovalResumeExecutor : public TypedWorkflowExecutor<WorkflowApprovalResponse, WorkflowMessage> {
 public:
  ApprovalResumeExecutor(std::string nodeId, std::string question);
  const std::string& NodeId() const { return nodeId_; }
  base::Task<WorkflowMessage> HandleAsync(WorkflowApprovalResponse response, IWorkflowContext& context,
                                          base::CancellationToken cancellation) override;

 private:
  std::string nodeId_;
  std::string question_;
};

}  // namespace modules::chat
