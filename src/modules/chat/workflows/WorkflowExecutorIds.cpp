/*
 * Maps executor ids back to workflow step ids by rejecting reserved suffixes and then looking the
 * id up in a document or an index.
 */
#include "modules/chat/workflows/WorkflowExecutorIds.h"

#include "modules/chat/contracts/WorkflowDocument.h"
#include "modules/chat/workflows/WorkflowDocumentIndex.h"

namespace modules::chat {

bool WorkflowExecutorIds::IsInternal(std::string_view id) {
  return id.ends_with(".ask") || id.ends_with(".resume");
}

std::optional<std::string> WorkflowExecutorIds::NodeOf(std::string_view id,
                                                       const WorkflowDocument& document) {
  // The suffix is tested first: "review.ask" gives none without a lookup, while "review" is
  // returned if the document has that step.
  if (IsInternal(id) || !document.Node(id)) return std::nullopt;
  return std::string(id);
}

std::optional<std::string> WorkflowExecutorIds::NodeOf(std::string_view id,
                                                       const WorkflowDocumentIndex& index) {
  if (IsInternal(id) || !index.Node(id)) return std::nullopt;
  return std::string(id);
}

}  // namespace modules::chat
