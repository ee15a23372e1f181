#pragma once

#include <memory>
#include <string>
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

  // Whether a new connection may join the two ports; when not, `refusal` (when given) receives the
  // sentence why. Only the exact pair of ports counts as taken: the same two steps may be joined again
  // through other ports, and port indices are not checked against the counts.
  bool CanConnect(const WorkflowPortRef& from, const WorkflowPortRef& to,
                  std::string* refusal = nullptr) const;
};

}  // namespace modules::chat
