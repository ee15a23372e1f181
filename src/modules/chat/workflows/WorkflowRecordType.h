#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "modules/chat/workflows/WorkflowSymbol.h"

namespace modules::chat {

// What an expression can see: the fields of Workflow.Inputs and of Local with their types, in the
// order first added. Json fields are text here.
struct WorkflowRecordType {
  using Field = std::pair<std::string, WorkflowValueType>;
  std::vector<Field> Inputs;
  std::vector<Field> Locals;

  // A name already present keeps its place and takes the new type.
  void Add(bool input, std::string_view name, WorkflowValueType type);
  // The field's type, or null when the record has no such field.
  const WorkflowValueType* Find(bool input, std::string_view name) const;

  bool operator==(const WorkflowRecordType&) const = default;
};

}  // namespace modules::chat
