/*
 * Answers questions about a graph by scanning its lists afresh on each call, with no index or
 * cache. All reads go through Items, which turns a null list into an empty one.
 */
#include "modules/datafactory/contracts/PipelineGraph.h"

#include <algorithm>
#include <vector>

namespace modules::datafactory {

namespace {

template <class T>
const std::vector<T>& Items(const base::wire::List<T>& list) {
  // Static because a reference is returned; a local vector would be gone by then.
  static const std::vector<T> none;
  return list ? *list : none;
}

// For a single edge A to B, testing ToId yields A and testing FromId yields B. A node without
// edges appears in both results, and a repeated id is listed each time.
base::wire::List<std::string> NodesNoEdgeTouches(const PipelineGraph& graph, std::string ActivityEdge::*end) {
  std::vector<std::string> ids;
  const auto& edges = graph.EdgeList();
  for (const ActivityNode& node : graph.NodeList())
    if (std::none_of(edges.begin(), edges.end(),
                     [&](const ActivityEdge& edge) { return edge.*end == node.Id; }))
      ids.push_back(node.Id);
  return base::wire::MakeList(std::move(ids));
}

}  // namespace

base::wire::List<std::string> PipelineGraph::Roots() const {
  return NodesNoEdgeTouches(*this, &ActivityEdge::ToId);
}

base::wire::List<std::string> PipelineGraph::Tails() const {
  return NodesNoEdgeTouches(*this, &ActivityEdge::FromId);
}

// The pointer refers into the graph's own list, so it must not outlive that list.
const ActivityNode* PipelineGraph::Node(std::string_view id) const {
  for (const ActivityNode& node : NodeList())
    if (node.Id == id) return &node;
  return nullptr;
}

const std::vector<ActivityNode>& PipelineGraph::NodeList() const {
  return Items(Nodes);
}

const std::vector<ActivityEdge>& PipelineGraph::EdgeList() const {
  return Items(Edges);
}

}  // namespace modules::datafactory
