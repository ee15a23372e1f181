/*
 * Copies a graph's steps and connections into flat records, serializes them as JSON, and rebuilds
 * a graph from such text. Write and Read share the one context from JsonContext, so names, limits
 * and null handling agree in both directions. Read allocates new step and connection objects, so a
 * restored graph can be changed without touching the one it was written from.
 */
#include "modules/chat/workflows/WorkflowGraphSnapshot.h"

#include <memory>
#include <optional>
#include <utility>

#include "base/JsonException.h"
#include "base/wire/Kinds.h"

namespace modules::chat {

// The context is built and declared on the first call, once even when threads race for it, and the
// same object is returned from then on.
const base::wire::Context& WorkflowGraphSnapshot::JsonContext() {
  static const base::wire::Context& context = []() -> const base::wire::Context& {
    static base::wire::Context built("SnapshotJsonContext", {.Naming = base::wire::NamingPolicy::CamelCase,
                                                             .CaseInsensitive = true,
                                                             .WriteNulls = false,
                                                             .WriteIndented = false,
                                                             .MaxDepth = 64});
    // The optional form is declared beside Snapshot because Read asks for it: the JSON literal
    // null then arrives as an empty optional.
    built.Declare<std::optional<Snapshot>, Snapshot, NodeState, EdgeState>();
    return built;
  }();
  return context;
}

std::string WorkflowGraphSnapshot::Write(const WorkflowGraph& graph) {
  Snapshot snapshot;
  snapshot.Nodes.reserve(graph.Nodes.size());
  for (const auto& step : graph.Nodes) {
    snapshot.Nodes.push_back({.Id = step->Id,
                              .Kind = step->Kind,
                              .Title = step->Title,
                              .Detail = step->Detail,
                              .X = step->X,
                              .Y = step->Y,
                              .InPortCount = step->InPortCount,
                              .OutPortCount = step->OutPortCount,
                              .IsStart = step->IsStart});
  }
  snapshot.Edges.reserve(graph.Edges.size());
  for (const auto& edge : graph.Edges) {
    // The port sides are not stored: From is restored as an Out port and To as an In port.
    snapshot.Edges.push_back({.Id = edge->Id,
                              .FromNode = edge->From.NodeId,
                              .FromIndex = edge->From.Index,
                              .ToNode = edge->To.NodeId,
                              .ToIndex = edge->To.Index,
                              .Condition = edge->Condition});
  }
  return JsonContext().Serialize(snapshot);
}

WorkflowGraph WorkflowGraphSnapshot::Read(std::string_view text) {
  const auto read = JsonContext().Deserialize<std::optional<Snapshot>>(text);
  if (!read) throw base::JsonException("That is not a workflow graph snapshot.");
  WorkflowGraph graph;
  for (const NodeState& state : read->Nodes) {
    auto step = std::make_shared<WorkflowGraphNode>();
    // Id and Title fall back to empty text when absent, while Detail is passed on without a
    // fallback.
    step->Id = state.Id.value_or(std::string());
    step->Kind = state.Kind;
    step->Title = state.Title.value_or(std::string());
    step->Detail = state.Detail;
    step->X = state.X;
    step->Y = state.Y;
    step->InPortCount = state.InPortCount;
    step->OutPortCount = state.OutPortCount;
    step->IsStart = state.IsStart;
    graph.Nodes.push_back(std::move(step));
  }
  for (const EdgeState& state : read->Edges) {
    auto edge = std::make_shared<WorkflowGraphEdge>();
    edge->Id = state.Id.value_or(std::string());
    edge->Condition = state.Condition.value_or(std::string());
    edge->From = {state.FromNode.value_or(std::string()), WorkflowPortSide::Out, state.FromIndex};
    edge->To = {state.ToNode.value_or(std::string()), WorkflowPortSide::In, state.ToIndex};
    graph.Edges.push_back(std::move(edge));
  }
  return graph;
}

}  // namespace modules::chat
