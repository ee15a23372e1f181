/*
 * Builds workflow data in memory in two shapes: documents, put together from steps, settings and
 * connections, and a finished graph with positions and ports. The document builders return plain
 * values, so their calls nest and a test can write a document as a list. The graph holds its nodes
 * and edges by shared pointer, so a change made through a copy of the graph shows in both.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/JsonValue.h"
#include "modules/chat/contracts/WorkflowDocument.h"
#include "modules/chat/contracts/WorkflowGraph.h"

// Small builders for workflow documents and graphs, and the designer's sample workflow.
namespace modules::chat::workflow_test {

inline WorkflowNode Step(std::string id, std::string kind, std::optional<std::string> title = std::nullopt) {
  WorkflowNode node;
  node.Id = std::move(id);
  node.Kind = std::move(kind);
  node.Title = std::move(title);
  return node;
}

// Takes the node by value and returns the changed copy, so the caller's node stays as it was. The
// text is stored as a JSON string; a test that needs a number sets the property itself.
inline WorkflowNode With(WorkflowNode node, std::string setting, std::string text) {
  node.Properties.Set(setting, base::JsonValue::String(std::move(text)));
  return node;
}

// The order defaults to 0, so pass distinct numbers where condition cases must be tried in a given
// sequence.
inline WorkflowEdge Link(std::string id, std::string from, std::string to,
                         std::optional<std::string> when = std::nullopt, std::int32_t order = 0) {
  WorkflowEdge edge;
  edge.Id = std::move(id);
  edge.From = std::move(from);
  edge.To = std::move(to);
  edge.When = std::move(when);
  edge.Order = order;
  return edge;
}

inline WorkflowInput Input(std::string name, std::string type) {
  WorkflowInput input;
  input.Name = std::move(name);
  input.Type = std::move(type);
  return input;
}

// The designer's built-in sample: nine steps on a grid of 200 by 110 from (60, 60), twelve connections.
inline WorkflowGraph SampleGraph() {
  WorkflowGraph graph;
  auto node = [&](const char* id, WorkflowStepKind kind, const char* title, const char* detail, int column,
                  int row, int outputs, bool start) {
    auto step = std::make_shared<WorkflowGraphNode>();
    step->Id = id;
    step->Kind = kind;
    step->Title = title;
    step->Detail = detail;
    // Column 3, row 1 lands at 60 + 600 = 660 across and 60 + 110 = 170 down.
    step->X = 60.0f + 200.0f * static_cast<float>(column);
    step->Y = 60.0f + 110.0f * static_cast<float>(row);
    step->OutPortCount = outputs;
    step->IsStart = start;
    graph.Nodes.push_back(step);
  };
  node("classify", WorkflowStepKind::Agent, "Classify", "gemma4-27b-it", 0, 1, 1, true);
  // Three outputs: ports 0 and 1 for the two cases and port 2 for the default, matching e2, e3 and
  // e4.
  node("spam", WorkflowStepKind::Condition, "Spam?", "2 cases · default", 1, 1, 3, false);
  node("split", WorkflowStepKind::FanOut, "Gather", "2 branches", 2, 0, 1, false);
  node("fetch", WorkflowStepKind::Tool, "Read source", "read_file", 3, 0, 1, false);
  node("summarise", WorkflowStepKind::Agent, "Summarise", "gemma4-27b-it", 3, 1, 1, false);
  node("merge", WorkflowStepKind::FanIn, "Merge", "waits for 2", 4, 0, 1, false);
  node("gate", WorkflowStepKind::Approval, "Publish gate", "approve · deny", 5, 0, 2, false);
  node("done", WorkflowStepKind::Output, "Digest out", "returns Digest", 6, 1, 1, false);
  node("quarantine", WorkflowStepKind::SetVariable, "Quarantine", "verdict", 2, 2, 1, false);
  // Ends are named by step id and not looked up, so a mistyped id would leave a dangling edge.
  auto edge = [&](const char* id, const char* from, int port, const char* to, const char* condition) {
    auto link = std::make_shared<WorkflowGraphEdge>();
    link->Id = id;
    link->Condition = condition;
    link->From = {from, WorkflowPortSide::Out, port};
    link->To = {to, WorkflowPortSide::In, 0};
    graph.Edges.push_back(link);
  };
  edge("e1", "classify", 0, "spam", "");
  edge("e2", "spam", 0, "split", "=Local.verdict = \"clean\"");
  edge("e3", "spam", 1, "quarantine", "=Local.verdict = \"spam\"");
  edge("e4", "spam", 2, "done", "");
  edge("e5", "split", 0, "fetch", "");
  edge("e6", "split", 0, "summarise", "");
  edge("e7", "fetch", 0, "merge", "");
  edge("e8", "summarise", 0, "merge", "");
  edge("e9", "merge", 0, "gate", "");
  edge("e10", "gate", 0, "done", "approve");
  edge("e11", "gate", 1, "quarantine", "deny");
  // This edge closes a loop back to the start step, so code that walks the sample must cope with a
  // cycle.
  edge("e12", "quarantine", 0, "classify", "");
  return graph;
}

}  // namespace modules::chat::workflow_test
