#include "modules/chat/contracts/WorkflowGraph.h"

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

}  // namespace modules::chat
