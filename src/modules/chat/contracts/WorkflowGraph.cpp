/*
 * Finds steps and connections by id and decides which ports may be joined. CanConnect judges one
 * pair and can say why not; TargetsFrom collects what the same rules need for one output port, and
 * Accepts then answers without the graph. A rule changed in one must be changed in the other.
 * Targets holds copies, so it does not see later edits to the graph.
 */
#include "modules/chat/contracts/WorkflowGraph.h"

#include <algorithm>

namespace modules::chat {

std::shared_ptr<WorkflowGraphNode> WorkflowGraph::Node(std::string_view id) const {
  for (const auto& node : Nodes)
    if (node->Id == id) return node;
  return nullptr;
}

std::shared_ptr<WorkflowGraphEdge> WorkflowGraph::Edge(std::string_view id) const {
  for (const auto& edge : Edges)
    if (edge->Id == id) return edge;
  return nullptr;
}

bool WorkflowGraph::CanConnect(const WorkflowPortRef& from, const WorkflowPortRef& to,
                               std::string* refusal) const {
  auto refuse = [refusal](const char* sentence) {
    if (refusal) *refusal = sentence;
    return false;
  };
  // The first failing check supplies the sentence, so their order decides which reason is shown.
  if (from.Side != WorkflowPortSide::Out || to.Side != WorkflowPortSide::In)
    return refuse("A connection runs from an output port to an input port.");
  if (from.NodeId == to.NodeId) return refuse("A step cannot connect to itself.");
  if (!Node(from.NodeId) || !Node(to.NodeId))
    return refuse("One end of this connection is not a step in this workflow.");
  for (const auto& edge : Edges)
    if (edge->From == from && edge->To == to) return refuse("These ports are already connected.");
  // `refusal` is left untouched on success, so read it only after a false result.
  return true;
}

WorkflowGraph::Targets WorkflowGraph::TargetsFrom(const WorkflowPortRef& from) const {
  Targets targets;
  // With `from_` unset, Accepts turns down every port.
  if (from.Side != WorkflowPortSide::Out || !Node(from.NodeId)) return targets;
  targets.from_ = from.NodeId;
  for (const auto& edge : Edges)
    if (edge->From == from && edge->To.Side == WorkflowPortSide::In)
      targets.taken_[edge->To.NodeId].push_back(edge->To.Index);
  return targets;
}

bool WorkflowGraph::Targets::Accepts(const WorkflowPortRef& to) const {
  if (!from_ || to.Side != WorkflowPortSide::In || to.NodeId == *from_) return false;
  const auto taken = taken_.find(to.NodeId);
  // A step not in the map has no input joined from this start. With input 0 of a step taken, its
  // input 1 is still accepted.
  return taken == taken_.end() ||
         std::find(taken->second.begin(), taken->second.end(), to.Index) == taken->second.end();
}

}  // namespace modules::chat
