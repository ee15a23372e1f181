/*
 * Writes workflow documents as text and reads them back through one shared context, so both
 * directions follow the same naming, null and depth rules.
 */
#include "modules/chat/workflows/WorkflowJson.h"

#include "base/JsonException.h"
#include "modules/chat/workflows/WorkflowJsonContext.h"

namespace modules::chat {

std::string WorkflowJson::Serialize(const WorkflowDocument& document) {
  return WorkflowJsonContext::Default().Serialize(document);
}

WorkflowDocument WorkflowJson::Deserialize(std::string_view json) {
  const base::wire::Context& context = WorkflowJsonContext::Default();
  base::JsonValue root = context.Parse(json);
  // The literal null is refused before ReadOwned, so it cannot come back as a blank document.
  if (root.IsNull()) throw base::JsonException("The document is not a workflow.");
  WorkflowDocument document;
  context.ReadOwned(root, base::wire::KindOf<WorkflowDocument>(), &document);
  return document;
}

}  // namespace modules::chat
