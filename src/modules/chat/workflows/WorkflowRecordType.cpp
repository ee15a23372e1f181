/*
 * Keeps input and local fields in two separate lists, searched from the front by exact name.
 */
#include "modules/chat/workflows/WorkflowRecordType.h"

namespace modules::chat {

void WorkflowRecordType::Add(bool input, std::string_view name, WorkflowValueType type) {
  if (type == WorkflowValueType::Json) type = WorkflowValueType::Text;
  auto& fields = input ? Inputs : Locals;
  for (Field& field : fields)
    if (field.first == name) {
      field.second = type;
      return;
    }
  fields.emplace_back(std::string(name), type);
}

// The pointer aims into the list itself, so a later Add to the same list may leave it dangling.
const WorkflowValueType* WorkflowRecordType::Find(bool input, std::string_view name) const {
  for (const Field& field : input ? Inputs : Locals)
    if (field.first == name) return &field.second;
  return nullptr;
}

}  // namespace modules::chat
