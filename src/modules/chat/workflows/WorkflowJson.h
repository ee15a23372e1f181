#pragma once

#include <string>
#include <string_view>

#include "modules/chat/contracts/WorkflowDocument.h"

namespace modules::chat {

// The one reader and writer of workflow documents' text (WorkflowJsonContext).
class WorkflowJson {
 public:
  static std::string Serialize(const WorkflowDocument& document);
  // A new document. Malformed text, a value of the wrong type, a step or connection without an id, and
  // the literal null ("The document is not a workflow.") throw base::JsonException; nothing of a failed
  // read is returned.
  static WorkflowDocument Deserialize(std::string_view json);
};

}  // namespace modules::chat
