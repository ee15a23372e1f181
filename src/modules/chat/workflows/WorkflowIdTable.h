#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace modules::chat {

// Ids to numbers 0, 1, 2… in the order first added, in one flat open-addressed array: a large workflow's
// hundred thousand ids are looked up with one or two cache misses each, where a node-based map takes
// three or four (its bucket, its node, the id's text), which is what made validating one cost more than
// tenfold per tenfold of steps. The table keeps its own copy of the ids' text side by side, so comparing
// an id touches a few compact kilobytes rather than the step or connection it came from.
class WorkflowIdTable {
 public:
  static constexpr std::uint32_t None = UINT32_MAX;

  explicit WorkflowIdTable(std::size_t expected = 0) {
    starts_.reserve(expected + 1);
    starts_.push_back(0);
    Grow(expected);
  }

  static std::uint64_t Hash(std::string_view id) { return std::hash<std::string_view>{}(id); }

  // The id's number, added as the next one when it is new; `added` says which.
  std::uint32_t Add(std::string_view id, bool& added) { return Add(id, Hash(id), added); }
  // The same with the id's Hash already taken.
  std::uint32_t Add(std::string_view id, std::uint64_t hash, bool& added) {
    if ((Size() + 1) * 2 > slots_.size()) Grow(slots_.size());
    for (std::size_t at = hash & mask_;; at = (at + 1) & mask_) {
      const Slot slot = slots_[at];
      if (slot.Number == None) {
        const auto number = static_cast<std::uint32_t>(Size());
        slots_[at] = {static_cast<std::uint32_t>(hash >> 32), number};
        text_.append(id);
        starts_.push_back(text_.size());
        added = true;
        return number;
      }
      if (slot.Fragment == static_cast<std::uint32_t>(hash >> 32) && Id(slot.Number) == id) {
        added = false;
        return slot.Number;
      }
    }
  }
  // Adds idAt(0) … idAt(count - 1) in that order, handing each one's position, number and whether it
  // was new to `take`. The slots of the ids a few ahead are fetched while one is looked up, so a table
  // larger than the cache waits on memory for several ids at once rather than for each in turn.
  template <typename IdAt, typename Take>
  void AddEach(std::size_t count, IdAt&& idAt, Take&& take) {
    constexpr std::size_t Ahead = 16;
    std::uint64_t ahead[Ahead];
    for (std::size_t i = 0; i < std::min(count, Ahead); ++i) Prefetch(ahead[i] = Hash(idAt(i)));
    for (std::size_t i = 0; i < count; ++i) {
      const std::uint64_t hash = ahead[i % Ahead];
      if (i + Ahead < count) Prefetch(ahead[i % Ahead] = Hash(idAt(i + Ahead)));
      bool added = false;
      const std::uint32_t number = Add(idAt(i), hash, added);
      take(i, number, added);
    }
  }
  std::uint32_t Find(std::string_view id) const {
    const std::uint64_t hash = Hash(id);
    for (std::size_t at = hash & mask_;; at = (at + 1) & mask_) {
      const Slot slot = slots_[at];
      if (slot.Number == None) return None;
      if (slot.Fragment == static_cast<std::uint32_t>(hash >> 32) && Id(slot.Number) == id)
        return slot.Number;
    }
  }
  std::size_t Size() const { return starts_.size() - 1; }
  std::string_view Id(std::uint32_t number) const {
    return std::string_view(text_).substr(starts_[number], starts_[number + 1] - starts_[number]);
  }

 private:
  struct Slot {
    std::uint32_t Fragment = 0;
    std::uint32_t Number = None;
  };
  void Prefetch(std::uint64_t hash) const { __builtin_prefetch(&slots_[hash & mask_]); }
  void Grow(std::size_t atLeast) {
    const std::size_t size = std::bit_ceil(std::max<std::size_t>(16, atLeast * 2));
    slots_.assign(size, Slot{});
    mask_ = size - 1;
    for (std::uint32_t number = 0; number < Size(); ++number) {
      const std::uint64_t hash = Hash(Id(number));
      std::size_t at = hash & mask_;
      while (slots_[at].Number != None) at = (at + 1) & mask_;
      slots_[at] = {static_cast<std::uint32_t>(hash >> 32), number};
    }
  }

  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
  // The ids' text one after another, the id numbered n between starts_[n] and starts_[n + 1].
  std::string text_;
  std::vector<std::size_t> starts_;
};

}  // namespace modules::chat
