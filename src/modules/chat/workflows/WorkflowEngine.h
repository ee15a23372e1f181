#pragma once

#include "modules/chat/contracts/IWorkflowEngine.h"

namespace modules::chat {

// The chat services' view of workflows: WorkflowJson's text and WorkflowValidator's problems.
class WorkflowEngine : public IWorkflowEngine {
 public:
  std::string Serialize(const WorkflowDocument& document) const override;
  WorkflowDocument Deserialize(std::string_view json) const override;
  std::vector<WorkflowProblem> Validate(const WorkflowDocument& document,
                                        const IWorkflowReferenceResolver& resolver) const override;
};

}  // namespace modules::chat
