#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace modules::chat {

// Ids to numbers 0, 1, 2… in the order first added, in one flat open-addressed array: a large workflow's
// hundred thousand ids are looked up with one or two cache misses each, where a node-based map takes
// three or four (its bucket, its node, the id's text), which is what made validating one cost more than
// tenfold per tenfold of steps. The ids' text must outlive the table.
class WorkflowIdTable {
 public:
  static constexpr std::uint32_t None = UINT32_MAX;

  explicit WorkflowIdTable(std::size_t expected = 0) { Grow(expected); }

  // The id's number, added as the next one when it is new; `added` says which.
  std::uint32_t Add(std::string_view id, bool& added) {
    if ((ids_.size() + 1) * 2 > slots_.size()) Grow(slots_.size());
    const std::uint64_t hash = std::hash<std::string_view>{}(id);
    for (std::size_t at = hash & mask_;; at = (at + 1) & mask_) {
      const Slot slot = slots_[at];
      if (slot.Number == None) {
        slots_[at] = {static_cast<std::uint32_t>(hash >> 32), static_cast<std::uint32_t>(ids_.size())};
        ids_.push_back(id);
        added = true;
        return slots_[at].Number;
      }
      if (slot.Fragment == static_cast<std::uint32_t>(hash >> 32) && ids_[slot.Number] == id) {
        added = false;
        return slot.Number;
      }
    }
  }
  std::uint32_t Find(std::string_view id) const {
    const std::uint64_t hash = std::hash<std::string_view>{}(id);
    for (std::size_t at = hash & mask_;; at = (at + 1) & mask_) {
      const Slot slot = slots_[at];
      if (slot.Number == None) return None;
      if (slot.Fragment == static_cast<std::uint32_t>(hash >> 32) && ids_[slot.Number] == id)
        return slot.Number;
    }
  }
  std::size_t Size() const { return ids_.size(); }
  std::string_view Id(std::uint32_t number) const { return ids_[number]; }

 private:
  struct Slot {
    std::uint32_t Fragment = 0;
    std::uint32_t Number = None;
  };
  void Grow(std::size_t atLeast) {
    const std::size_t size = std::bit_ceil(std::max<std::size_t>(16, atLeast * 2));
    slots_.assign(size, Slot{});
    mask_ = size - 1;
    for (std::uint32_t number = 0; number < ids_.size(); ++number) {
      const std::uint64_t hash = std::hash<std::string_view>{}(ids_[number]);
      std::size_t at = hash & mask_;
      while (slots_[at].Number != None) at = (at + 1) & mask_;
      slots_[at] = {static_cast<std::uint32_t>(hash >> 32), number};
    }
  }

  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
  std::vector<std::string_view> ids_;
};

}  // namespace modules::chat
