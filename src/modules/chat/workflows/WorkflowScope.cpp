/*
 * Builds the names a workflow's expressions may use by walking a document's inputs, then its
 * steps, and storing each name under its prefix with a type and an origin.
 */
#include "modules/chat/workflows/WorkflowScope.h"

#include "base/Text.h"
#include "modules/chat/contracts/WorkflowDocument.h"
#include "modules/chat/contracts/WorkflowNodeKind.h"

namespace modules::chat {

WorkflowScope& WorkflowScope::Input(std::string_view name, WorkflowValueType type) {
  symbols_.push_back({std::string(InputsPrefix) + std::string(name), type, "run input"});
  return *this;
}

WorkflowScope& WorkflowScope::Local(std::string_view name, WorkflowValueType type, std::string origin) {
  symbols_.push_back({std::string(LocalPrefix) + std::string(name), type, std::move(origin)});
  return *this;
}

WorkflowScope WorkflowScope::ForDocument(const WorkflowDocument& document) {
  WorkflowScope scope;
  for (const WorkflowInput& input : document.Inputs) {
    // A blank name would leave a symbol that is only the bare prefix.
    if (base::IsBlank(input.Name)) continue;
    const WorkflowValueType type = TypeOf(input.Type);
    // An input "age" of type "Number" gives Workflow.Inputs.age and Local.age, both Number.
    scope.Input(input.Name, type);
    scope.Local(input.Name, type, "the run's input form");
  }
  for (const WorkflowNode& node : document.Nodes) {
    if (node.Kind != WorkflowNodeKind::SetVariable) continue;
    const auto name = node.Properties.Text("name");
    if (!name || base::IsBlank(*name)) continue;
    // Added after the inputs, so a step writing "age" appends a second Local.age, and that later
    // Text entry decides the type.
    scope.Local(*name, WorkflowValueType::Text, node.Title ? *node.Title : node.Id);
  }
  return scope;
}

WorkflowValueType WorkflowScope::TypeOf(const std::optional<std::string>& type) {
  if (!type) return WorkflowValueType::Text;
  // Lowered first, so "JSON" and "Json" both match.
  const std::string lowered = base::ToLowerInvariant(*type);
  if (lowered == "number") return WorkflowValueType::Number;
  if (lowered == "boolean") return WorkflowValueType::Boolean;
  if (lowered == "json") return WorkflowValueType::Json;
  return WorkflowValueType::Text;
}

}  // namespace modules::chat
