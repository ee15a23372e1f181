#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/JsonValue.h"
#include "modules/chat/contracts/WorkflowDocument.h"
#include "modules/chat/contracts/WorkflowGraph.h"
#include "modules/chat/contracts/WorkflowInputField.h"
#include "modules/chat/contracts/WorkflowIssue.h"
#include "modules/chat/contracts/WorkflowProblem.h"

namespace modules::chat {

// Between workflow documents and the designer's graph, run form and validation footer. The graph keeps
// only what the canvas shows, so a save keeps the rest from the previous document: a step keeps its
// settings only while its kind is unchanged, and a step of a kind this version does not know is shown
// and saved as an Output step, losing its kind and settings.
class WorkflowDocumentMapper {
 public:
  static WorkflowGraph ToGraph(const WorkflowDocument& document);
  static WorkflowDocument ToDocument(const WorkflowGraph& graph, std::string name,
                                     const WorkflowDocument* previous = nullptr);
  static std::vector<WorkflowInputField> ToInputFields(const WorkflowDocument& document);
  static std::vector<WorkflowIssue> ToIssues(std::span<const WorkflowProblem> problems);

  // Output ports a step shows: none for an Output step, else one past its highest connection order,
  // at least one.
  static std::int32_t OutPorts(WorkflowStepKind kind, const WorkflowDocument& document, std::string_view id);
  static std::string KindOf(WorkflowStepKind kind);
  // Unknown and missing kind names are Output.
  static WorkflowStepKind StepOf(std::string_view kind);
  // The setting a kind shows as its detail text, or none.
  static std::optional<std::string_view> SettingOf(WorkflowStepKind kind);
  // A JSON string holding the text, or JSON null for none.
  static base::JsonValue Text(const std::optional<std::string>& text);
};

}  // namespace modules::chat
