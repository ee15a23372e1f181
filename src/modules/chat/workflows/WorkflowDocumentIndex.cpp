#include "modules/chat/workflows/WorkflowDocumentIndex.h"

#include <algorithm>

namespace modules::chat {

WorkflowDocumentIndex::WorkflowDocumentIndex(const WorkflowDocument& document) : document_(document) {
  nodes_.reserve(document.Nodes.size());
  for (std::size_t i = 0; i < document.Nodes.size(); ++i) nodes_.try_emplace(document.Nodes[i].Id, i);
  for (const WorkflowEdge& edge : document.Edges) {
    from_[edge.From].push_back(&edge);
    to_[edge.To].push_back(&edge);
  }
  for (auto& [id, edges] : from_)
    std::stable_sort(edges.begin(), edges.end(),
                     [](const WorkflowEdge* a, const WorkflowEdge* b) { return a->Order < b->Order; });
}

const WorkflowNode* WorkflowDocumentIndex::Node(std::string_view id) const {
  const auto found = nodes_.find(id);
  return found == nodes_.end() ? nullptr : &document_.Nodes[found->second];
}

const std::vector<const WorkflowEdge*>& WorkflowDocumentIndex::Edges(const EdgeMap& map,
                                                                     std::string_view id) {
  static const std::vector<const WorkflowEdge*> none;
  const auto found = map.find(id);
  return found == map.end() ? none : found->second;
}

}  // namespace modules::chat
