#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "modules/chat/contracts/WorkflowGraphEdge.h"
#include "modules/chat/contracts/WorkflowGraphNode.h"

namespace modules::chat {

// The designer's editable graph. List order is drawing order (later on top). Connections may name steps
// the graph does not hold: a document can say so, and the validator reports it.
class WorkflowGraph {
 public:
  std::vector<std::shared_ptr<WorkflowGraphNode>> Nodes;
  std::vector<std::shared_ptr<WorkflowGraphEdge>> Edges;

  // The first with that id (ordinal), or null.
  std::shared_ptr<WorkflowGraphNode> Node(std::string_view id) const;
  std::shared_ptr<WorkflowGraphEdge> Edge(std::string_view id) const;
};

}  // namespace modules::chat
