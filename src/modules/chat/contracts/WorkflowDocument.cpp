/*
 * Finds steps by id and gathers the connections at a step by scanning the document's lists. The
 * pointers returned lead into Nodes and Edges themselves, so adding or removing elements there can
 * leave them dangling.
 */
#include "modules/chat/contracts/WorkflowDocument.h"

#include <algorithm>
#include <utility>

namespace modules::chat {

const WorkflowNode* WorkflowDocument::Node(std::string_view id) const {
  for (const WorkflowNode& node : Nodes)
    if (node.Id == id) return &node;
  return nullptr;
}

WorkflowNode* WorkflowDocument::Node(std::string_view id) {
  // Casting const away is sound here because this overload runs only on a non-const document.
  return const_cast<WorkflowNode*>(std::as_const(*this).Node(id));
}

std::vector<const WorkflowEdge*> WorkflowDocument::EdgesFrom(std::string_view id) const {
  std::vector<const WorkflowEdge*> edges;
  for (const WorkflowEdge& edge : Edges)
    if (edge.From == id) edges.push_back(&edge);
  // Orders 2, 0, 0 come out as the two zeros in document order, then 2.
  std::stable_sort(edges.begin(), edges.end(),
                   [](const WorkflowEdge* a, const WorkflowEdge* b) { return a->Order < b->Order; });
  return edges;
}

std::vector<const WorkflowEdge*> WorkflowDocument::EdgesTo(std::string_view id) const {
  std::vector<const WorkflowEdge*> edges;
  for (const WorkflowEdge& edge : Edges)
    if (edge.To == id) edges.push_back(&edge);
  return edges;
}

}  // namespace modules::chat
