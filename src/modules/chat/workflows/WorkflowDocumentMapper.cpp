#include "modules/chat/workflows/WorkflowDocumentMapper.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "base/Text.h"
#include "modules/chat/contracts/WorkflowNodeKind.h"
#include "modules/chat/workflows/WorkflowOrderBound.h"

namespace modules::chat {
namespace {

struct StepRow {
  WorkflowStepKind Step;
  std::string_view Kind;
  std::string_view Detail;  // empty: the kind shows no setting
};

constexpr std::array<StepRow, 9> StepRows{{
    {WorkflowStepKind::Agent, WorkflowNodeKind::Agent, "agentId"},
    {WorkflowStepKind::Tool, WorkflowNodeKind::Tool, "tool"},
    {WorkflowStepKind::Condition, WorkflowNodeKind::Condition, ""},
    {WorkflowStepKind::Approval, WorkflowNodeKind::Approval, "question"},
    {WorkflowStepKind::FanOut, WorkflowNodeKind::FanOut, ""},
    {WorkflowStepKind::FanIn, WorkflowNodeKind::FanIn, ""},
    {WorkflowStepKind::SetVariable, WorkflowNodeKind::SetVariable, "name"},
    {WorkflowStepKind::SubWorkflow, WorkflowNodeKind::SubWorkflow, "workflowId"},
    {WorkflowStepKind::Output, WorkflowNodeKind::Output, ""},
}};

const StepRow* RowOf(WorkflowStepKind kind) {
  for (const StepRow& row : StepRows)
    if (row.Step == kind) return &row;
  return nullptr;
}

WorkflowInputKind InputKindOf(std::string_view type) {
  // Lowering first lets "Number" and "NUMBER" both match; a name outside the four becomes Text.
  const std::string lowered = base::ToLowerInvariant(type);
  if (lowered == "number") return WorkflowInputKind::Number;
  if (lowered == "boolean") return WorkflowInputKind::Boolean;
  if (lowered == "choice") return WorkflowInputKind::Choice;
  if (lowered == "json") return WorkflowInputKind::Json;
  return WorkflowInputKind::Text;
}

// One past the highest connection order of each step that has connections, from one pass over them.
std::unordered_map<std::string_view, std::int32_t> PortsPastOrders(const WorkflowDocument& document) {
  // The keys are views of the edges' From strings, so the map can be used only while `document`
  // lives and its edges stay unchanged.
  std::unordered_map<std::string_view, std::int32_t> ports;
  ports.reserve(document.Nodes.size());
  // An order of INT32_MAX is passed over because adding one would overflow. A new entry starts at
  // 0, so orders 0 and 2 leave 3, and a negative order cannot bring the count below 0.
  for (const WorkflowEdge& edge : document.Edges)
    if (edge.Order < INT32_MAX) {
      std::int32_t& past = ports[edge.From];
      past = std::max(past, edge.Order + 1);
    }
  return ports;
}

// `pastOrders` is 0 for a step without connections. The max comes after Shown, so such a step
// still has one port from which a first connection can be drawn.
std::int32_t PortsOf(WorkflowStepKind kind, std::int32_t pastOrders) {
  return kind == WorkflowStepKind::Output ? 0
                                          : std::max<std::int32_t>(1, WorkflowOrderBound::Shown(pastOrders));
}

}  // namespace

std::string WorkflowDocumentMapper::KindOf(WorkflowStepKind kind) {
  const StepRow* row = RowOf(kind);
  return std::string(row ? row->Kind : WorkflowNodeKind::Output);
}

WorkflowStepKind WorkflowDocumentMapper::StepOf(std::string_view kind) {
  // The match is exact, case included; an empty or unknown name falls through to Output.
  for (const StepRow& row : StepRows)
    if (row.Kind == kind) return row.Step;
  return WorkflowStepKind::Output;
}

std::optional<std::string_view> WorkflowDocumentMapper::SettingOf(WorkflowStepKind kind) {
  const StepRow* row = RowOf(kind);
  if (!row || row->Detail.empty()) return std::nullopt;
  return row->Detail;
}

base::JsonValue WorkflowDocumentMapper::Text(const std::optional<std::string>& text) {
  return text ? base::JsonValue::String(*text) : base::JsonValue();
}

// Single-step counterpart of PortsPastOrders. Both must skip and count orders the same way, or a
// step's port count would differ between this call and ToGraph.
std::int32_t WorkflowDocumentMapper::OutPorts(WorkflowStepKind kind, const WorkflowDocument& document,
                                              std::string_view id) {
  std::int32_t past = 0;
  for (const WorkflowEdge* edge : document.EdgesFrom(id))
    if (edge->Order < INT32_MAX) past = std::max(past, edge->Order + 1);
  return PortsOf(kind, past);
}

WorkflowGraph WorkflowDocumentMapper::ToGraph(const WorkflowDocument& document) {
  WorkflowGraph graph;
  // Looked up per step rather than scanning every connection for each: a document of many thousand
  // steps would otherwise take minutes.
  const std::unordered_map<std::string_view, std::int32_t> ports = PortsPastOrders(document);
  graph.Nodes.reserve(document.Nodes.size());
  graph.Edges.reserve(document.Edges.size());
  for (const WorkflowNode& node : document.Nodes) {
    auto step = std::make_shared<WorkflowGraphNode>();
    step->Id = node.Id;
    step->Kind = StepOf(node.Kind);
    step->Title = node.Title.value_or(std::string());
    if (const auto setting = SettingOf(step->Kind))
      step->Detail = std::string(node.Properties.Text(*setting).value_or(std::string_view()));
    step->X = static_cast<float>(node.X);
    step->Y = static_cast<float>(node.Y);
    const auto past = ports.find(node.Id);
    step->OutPortCount = PortsOf(step->Kind, past == ports.end() ? 0 : past->second);
    step->IsStart = node.Id == document.Start;
    graph.Nodes.push_back(std::move(step));
  }
  for (const WorkflowEdge& edge : document.Edges) {
    auto connection = std::make_shared<WorkflowGraphEdge>();
    connection->Id = edge.Id;
    connection->Condition = edge.When.value_or(std::string());
    connection->From = {edge.From, WorkflowPortSide::Out, edge.Order};
    connection->To = {edge.To, WorkflowPortSide::In, 0};
    graph.Edges.push_back(std::move(connection));
  }
  return graph;
}

WorkflowDocument WorkflowDocumentMapper::ToDocument(const WorkflowGraph& graph, std::string name,
                                                    const WorkflowDocument* previous) {
  WorkflowDocument document;
  document.Name = std::move(name);
  // The first step marked as start wins; with none marked, Start keeps its default.
  const auto start =
      std::find_if(graph.Nodes.begin(), graph.Nodes.end(), [](const auto& n) { return n->IsStart; });
  if (start != graph.Nodes.end()) document.Start = (*start)->Id;
  if (previous) {
    document.Version = previous->Version;
    document.Description = previous->Description;
    document.Inputs = previous->Inputs;
  }
  // The previous document's steps by id, the first of a repeated id as a lookup would find it.
  std::unordered_map<std::string_view, const WorkflowNode*> before;
  if (previous) {
    before.reserve(previous->Nodes.size());
    // The keys view ids inside `*previous`, which must therefore stay unchanged until the steps
    // below are built.
    for (const WorkflowNode& node : previous->Nodes) before.emplace(node.Id, &node);
  }
  document.Nodes.reserve(graph.Nodes.size());
  document.Edges.reserve(graph.Edges.size());
  for (const auto& step : graph.Nodes) {
    WorkflowNode node;
    node.Id = step->Id;
    node.Kind = KindOf(step->Kind);
    node.Title = step->Title;
    node.X = step->X;
    node.Y = step->Y;
    const auto earlier = before.find(node.Id);
    // Kinds are compared as stored text. A step stored under an unknown kind such as "Foo" comes
    // back from the graph as Output, so the names differ and its old properties are left out.
    if (earlier != before.end() && earlier->second->Kind == node.Kind)
      node.Properties = earlier->second->Properties;
    // Must follow the copy above: the edited detail then replaces just this one setting and the
    // other properties stay. In the opposite order the copy would overwrite the edit.
    if (const auto setting = SettingOf(step->Kind)) {
      if (!step->Detail || base::IsBlank(*step->Detail))
        node.Properties.Remove(*setting);
      else
        node.Properties.Set(*setting, base::JsonValue::String(*step->Detail));
    }
    document.Nodes.push_back(std::move(node));
  }
  for (const auto& connection : graph.Edges) {
    WorkflowEdge edge;
    edge.Id = connection->Id;
    // Leaves When unset for a blank condition, which undoes the empty string ToGraph puts in for a
    // missing one.
    if (!base::IsBlank(connection->Condition)) edge.When = connection->Condition;
    edge.From = connection->From.NodeId;
    edge.Order = connection->From.Index;
    edge.To = connection->To.NodeId;
    document.Edges.push_back(std::move(edge));
  }
  return document;
}

std::vector<WorkflowInputField> WorkflowDocumentMapper::ToInputFields(const WorkflowDocument& document) {
  std::vector<WorkflowInputField> fields;
  for (const WorkflowInput& input : document.Inputs) {
    WorkflowInputField field;
    field.Name = input.Name;
    // A missing or blank label falls back to the input's name, so the field is not shown without a
    // caption.
    field.Label = input.Label && !base::IsBlank(*input.Label) ? *input.Label : input.Name;
    field.Kind = InputKindOf(input.Type);
    field.Required = input.Required;
    field.Default = input.Default;
    field.Choices = input.Choices;
    fields.push_back(std::move(field));
  }
  return fields;
}

std::vector<WorkflowIssue> WorkflowDocumentMapper::ToIssues(std::span<const WorkflowProblem> problems) {
  std::vector<WorkflowIssue> issues;
  // Severities other than Error all become Warning.
  for (const WorkflowProblem& problem : problems)
    issues.push_back({problem.Code,
                      problem.Severity == WorkflowSeverity::Error ? WorkflowIssueSeverity::Error
                                                                  : WorkflowIssueSeverity::Warning,
                      problem.Message, problem.NodeId, problem.EdgeId});
  return issues;
}

}  // namespace modules::chat
