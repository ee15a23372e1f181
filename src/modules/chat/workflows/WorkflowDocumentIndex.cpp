#include "modules/chat/workflows/WorkflowDocumentIndex.h"

#include <algorithm>

namespace modules::chat {

WorkflowDocumentIndex::WorkflowDocumentIndex(const WorkflowDocument& document) : document_(document) {
  slotCount_ = static_cast<std::uint32_t>(document.Nodes.size());
  slots_.reserve(document.Nodes.size());
  for (std::size_t i = 0; i < document.Nodes.size(); ++i)
    slots_.try_emplace(document.Nodes[i].Id, static_cast<std::uint32_t>(i));
  std::vector<std::uint32_t> fromSlots, toSlots;
  fromSlots.reserve(document.Edges.size());
  toSlots.reserve(document.Edges.size());
  for (const WorkflowEdge& edge : document.Edges) {
    fromSlots.push_back(Slot(edge.From));
    toSlots.push_back(Slot(edge.To));
  }
  Fill(from_, fromSlots);
  Fill(to_, toSlots);
  for (std::size_t slot = 0; slot + 1 < from_.Offsets.size(); ++slot)
    std::stable_sort(from_.Edges.begin() + from_.Offsets[slot], from_.Edges.begin() + from_.Offsets[slot + 1],
                     [](const WorkflowEdge* a, const WorkflowEdge* b) { return a->Order < b->Order; });
}

std::uint32_t WorkflowDocumentIndex::Slot(std::string_view id) {
  const auto [at, added] = slots_.try_emplace(id, slotCount_);
  if (added) ++slotCount_;
  return at->second;
}

// A counting sort by slot, so each id's connections stay in document order.
void WorkflowDocumentIndex::Fill(Adjacency& adjacency, const std::vector<std::uint32_t>& slots) const {
  const std::size_t count = slotCount_;
  adjacency.Offsets.assign(count + 1, 0);
  for (std::uint32_t slot : slots) ++adjacency.Offsets[slot + 1];
  for (std::size_t slot = 0; slot < count; ++slot) adjacency.Offsets[slot + 1] += adjacency.Offsets[slot];
  std::vector<std::uint32_t> at(adjacency.Offsets.begin(), adjacency.Offsets.end() - 1);
  adjacency.Edges.resize(slots.size());
  for (std::size_t i = 0; i < slots.size(); ++i) adjacency.Edges[at[slots[i]]++] = &document_.Edges[i];
}

const WorkflowNode* WorkflowDocumentIndex::Node(std::string_view id) const {
  const auto found = slots_.find(id);
  return found == slots_.end() || found->second >= document_.Nodes.size() ? nullptr
                                                                          : &document_.Nodes[found->second];
}

std::span<const WorkflowEdge* const> WorkflowDocumentIndex::Edges(const Adjacency& adjacency,
                                                                  std::string_view id) const {
  const auto found = slots_.find(id);
  if (found == slots_.end()) return {};
  const std::uint32_t slot = found->second;
  return std::span(adjacency.Edges)
      .subspan(adjacency.Offsets[slot], adjacency.Offsets[slot + 1] - adjacency.Offsets[slot]);
}

}  // namespace modules::chat
