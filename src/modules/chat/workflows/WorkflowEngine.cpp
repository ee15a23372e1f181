/*
 * Forwards workflow serialisation, parsing and validation to the static functions of WorkflowJson
 * and WorkflowValidator, adding no logic or state of its own.
 */
#include "modules/chat/workflows/WorkflowEngine.h"

#include "modules/chat/workflows/WorkflowJson.h"
#include "modules/chat/workflows/WorkflowValidator.h"

namespace modules::chat {

std::string WorkflowEngine::Serialize(const WorkflowDocument& document) const {
  return WorkflowJson::Serialize(document);
}

WorkflowDocument WorkflowEngine::Deserialize(std::string_view json) const {
  return WorkflowJson::Deserialize(json);
}

std::vector<WorkflowProblem> WorkflowEngine::Validate(const WorkflowDocument& document,
                                                      const IWorkflowReferenceResolver& resolver) const {
  // The validator takes a pointer, and the reference parameter guarantees that it is not null
  // here.
  return WorkflowValidator::Validate(document, &resolver);
}

}  // namespace modules::chat
