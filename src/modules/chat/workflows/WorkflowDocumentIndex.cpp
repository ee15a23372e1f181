/*
 * Gives each distinct id a slot, then groups the connections by the slot they leave and the slot
 * they reach. Steps are added before connection ends, which keeps slots below the step count for
 * steps and leaves those above it to ends that name none. Lookups go from id to table number to
 * slot, and from there to a range of connections.
 */
#include "modules/chat/workflows/WorkflowDocumentIndex.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace modules::chat {

WorkflowDocumentIndex::WorkflowDocumentIndex(const WorkflowDocument& document)
    : document_(document), ids_(document.Nodes.size() + document.Edges.size() / 8) {
  slotCount_ = static_cast<std::uint32_t>(document.Nodes.size());
  slotOf_.reserve(document.Nodes.size());
  // Table numbers count distinct ids while slots count positions, so the two drift apart after a
  // repeat: steps a, b, a, c get numbers 0, 1, 2 for slots 0, 1, 3, and slot 0 is noted as
  // repeated.
  ids_.AddEach(
      document.Nodes.size(), [&](std::size_t i) -> std::string_view { return document.Nodes[i].Id; },
      [&](std::size_t i, std::uint32_t number, bool added) {
        if (added)
          slotOf_.push_back(static_cast<std::uint32_t>(i));
        else
          repeated_.push_back(slotOf_[number]);
      });
  // An id on three steps was noted twice; sorting puts the copies side by side for unique to drop.
  std::sort(repeated_.begin(), repeated_.end());
  repeated_.erase(std::unique(repeated_.begin(), repeated_.end()), repeated_.end());
  // Each connection's start then its end, in document order, so an end that names no step takes the
  // slot after the ones named before it.
  bool sameOrder = true;
  fromSlots_.resize(document.Edges.size());
  toSlots_.resize(document.Edges.size());
  ids_.AddEach(
      2 * document.Edges.size(),
      [&](std::size_t end) -> std::string_view {
        const WorkflowEdge& edge = document.Edges[end / 2];
        return end % 2 == 0 ? edge.From : edge.To;
      },
      [&](std::size_t end, std::uint32_t number, bool added) {
        if (added) slotOf_.push_back(slotCount_++);
        (end % 2 == 0 ? fromSlots_ : toSlots_)[end / 2] = slotOf_[number];
        if (document.Edges[end / 2].Order != document.Edges.front().Order) sameOrder = false;
      });
  Fill(from_, fromSlots_);
  Fill(to_, toSlots_);
  // Most documents give every connection the same order, and then document order stands.
  if (sameOrder) return;
  // Only leaving connections are sorted by order; arriving ones stay in document order.
  for (std::size_t slot = 0; slot + 1 < from_.Offsets.size(); ++slot)
    std::stable_sort(from_.Edges.begin() + from_.Offsets[slot], from_.Edges.begin() + from_.Offsets[slot + 1],
                     [](const WorkflowEdge* a, const WorkflowEdge* b) { return a->Order < b->Order; });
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
  // Write positions are a copy, since the offsets must stay as range starts. Slots 1, 0, 1 give
  // offsets 0, 1, 3 and place the connections as second, first, third.
  std::vector<std::uint32_t> at(adjacency.Offsets.begin(), adjacency.Offsets.end() - 1);
  adjacency.Edges.resize(slots.size());
  for (std::size_t i = 0; i < slots.size(); ++i) adjacency.Edges[at[slots[i]]++] = &document_.Edges[i];
}

const WorkflowNode* WorkflowDocumentIndex::Node(std::string_view id) const {
  const std::uint32_t slot = Find(id);
  // One comparison turns away both ends that name no step and unknown ids, which relies on None
  // being at least the step count.
  return slot >= document_.Nodes.size() ? nullptr : &document_.Nodes[slot];
}

std::span<const WorkflowEdge* const> WorkflowDocumentIndex::Edges(const Adjacency& adjacency,
                                                                  std::string_view id) const {
  const std::uint32_t slot = Find(id);
  // Must come before the offsets are read, as None is not a slot.
  if (slot == WorkflowIdTable::None) return {};
  return std::span(adjacency.Edges)
      .subspan(adjacency.Offsets[slot], adjacency.Offsets[slot + 1] - adjacency.Offsets[slot]);
}

}  // namespace modules::chat
