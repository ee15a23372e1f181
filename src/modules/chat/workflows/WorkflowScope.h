#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modules/chat/workflows/WorkflowSymbol.h"

namespace modules::chat {

struct WorkflowDocument;

// The names a workflow's expressions can see, in the order they were added. A name may repeat: the
// last one decides its type.
class WorkflowScope {
 public:
  static constexpr std::string_view InputsPrefix = "Workflow.Inputs.";
  static constexpr std::string_view LocalPrefix = "Local.";

  WorkflowScope& Input(std::string_view name, WorkflowValueType type);
  WorkflowScope& Local(std::string_view name, WorkflowValueType type, std::string origin);

  // Every named input, as a run input and as a local, then every variable a set-variable step writes
  // (as text: a step's value is not typed), in document order.
  static WorkflowScope ForDocument(const WorkflowDocument& document);
  // An input's Type as an expression sees it; "choice", unknown types and none are text.
  static WorkflowValueType TypeOf(const std::optional<std::string>& type);

  const std::vector<WorkflowSymbol>& Symbols() const { return symbols_; }

 private:
  std::vector<WorkflowSymbol> symbols_;
};

}  // namespace modules::chat
