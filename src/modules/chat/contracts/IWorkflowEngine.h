#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "modules/chat/contracts/IWorkflowReferenceResolver.h"
#include "modules/chat/contracts/WorkflowDocument.h"
#include "modules/chat/contracts/WorkflowProblem.h"

namespace modules::chat {

// What the chat services use of the workflow engine: its document format and its validator.
class IWorkflowEngine {
 public:
  virtual ~IWorkflowEngine() = default;
  virtual std::string Serialize(const WorkflowDocument& document) const = 0;
  // Malformed text, or a root that is not a workflow ("The document is not a workflow."), throws
  // base::JsonException.
  virtual WorkflowDocument Deserialize(std::string_view json) const = 0;
  // The problems in the validator's order; empty for a sound document.
  virtual std::vector<WorkflowProblem> Validate(const WorkflowDocument& document,
                                                const IWorkflowReferenceResolver& resolver) const = 0;
};

}  // namespace modules::chat
