#include "modules/chat/workflows/WorkflowDocumentIndex.h"

#include <algorithm>

namespace modules::chat {

WorkflowDocumentIndex::WorkflowDocumentIndex(const WorkflowDocument& document)
    : document_(document), ids_(document.Nodes.size() + document.Edges.size() / 8) {
  slotCount_ = static_cast<std::uint32_t>(document.Nodes.size());
  slotOf_.reserve(document.Nodes.size());
  for (std::size_t i = 0; i < document.Nodes.size(); ++i) {
    bool added = false;
    const std::uint32_t number = ids_.Add(document.Nodes[i].Id, added);
    if (added)
      slotOf_.push_back(static_cast<std::uint32_t>(i));
    else
      repeated_.push_back(slotOf_[number]);
  }
  std::sort(repeated_.begin(), repeated_.end());
  repeated_.erase(std::unique(repeated_.begin(), repeated_.end()), repeated_.end());
  fromSlots_.reserve(document.Edges.size());
  toSlots_.reserve(document.Edges.size());
  for (const WorkflowEdge& edge : document.Edges) {
    fromSlots_.push_back(Slot(edge.From));
    toSlots_.push_back(Slot(edge.To));
  }
  Fill(from_, fromSlots_);
  Fill(to_, toSlots_);
  for (std::size_t slot = 0; slot + 1 < from_.Offsets.size(); ++slot)
    std::stable_sort(from_.Edges.begin() + from_.Offsets[slot], from_.Edges.begin() + from_.Offsets[slot + 1],
                     [](const WorkflowEdge* a, const WorkflowEdge* b) { return a->Order < b->Order; });
}

std::uint32_t WorkflowDocumentIndex::Slot(std::string_view id) {
  bool added = false;
  const std::uint32_t number = ids_.Add(id, added);
  if (added) slotOf_.push_back(slotCount_++);
  return slotOf_[number];
}

std::uint32_t WorkflowDocumentIndex::Find(std::string_view id) const {
  const std::uint32_t number = ids_.Find(id);
  return number == WorkflowIdTable::None ? WorkflowIdTable::None : slotOf_[number];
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
  const std::uint32_t slot = Find(id);
  return slot >= document_.Nodes.size() ? nullptr : &document_.Nodes[slot];
}

std::span<const WorkflowEdge* const> WorkflowDocumentIndex::Edges(const Adjacency& adjacency,
                                                                  std::string_view id) const {
  const std::uint32_t slot = Find(id);
  if (slot == WorkflowIdTable::None) return {};
  return std::span(adjacency.Edges)
      .subspan(adjacency.Offsets[slot], adjacency.Offsets[slot + 1] - adjacency.Offsets[slot]);
}

}  // namespace modules::chat
