/*
 * Finds the items whose boxes meet a view by listing item indices under the fixed-size cells their
 * boxes cover. Boxes over too many cells go to one separate list that each query walks. Items
 * placed with an equal look form a pile: only the highest index, the one drawn last, is listed,
 * and the rest wait beneath until Remove uncovers them. Place, Remove and Close keep cells_,
 * wide_, items_ and piles_ in agreement for Near to read.
 */
#include "modules/chat/screens/workflows/WorkflowCanvasGrid.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace modules::chat {

using tirsane::gfx::Rect;

namespace {

// Far beyond any card a user can reach; keeps cell numbers, and their products, well inside 64 bits.
constexpr double kCellLimit = 1 << 30;

std::int64_t CellNumber(float at) {
  // Clamped as a double before the cast, since converting a value beyond the range of 64 bits to
  // an integer is undefined.
  return static_cast<std::int64_t>(std::clamp(
      std::floor(static_cast<double>(at) / WorkflowCanvasGrid::CellSize), -kCellLimit, kCellLimit));
}

bool BoxMeets(const Rect& a, const Rect& b) {
  return a.Right >= b.Left && a.Left <= b.Right && a.Bottom >= b.Top && a.Top <= b.Bottom;
}

bool IsFiniteBox(const Rect& r) {
  return std::isfinite(r.Left) && std::isfinite(r.Top) && std::isfinite(r.Right) && std::isfinite(r.Bottom);
}

}  // namespace

std::uint64_t WorkflowCanvasGrid::Key(std::int64_t x, std::int64_t y) {
  // CellNumber stays within 2^30 either way, so cutting to 32 bits loses nothing. A negative x of
  // -1 becomes 0xffffffff in the upper half, and Near restores its sign.
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

WorkflowCanvasGrid::Cells WorkflowCanvasGrid::CellsOf(const Rect& box) {
  Cells cells;
  cells.Box = box;
  cells.Left = CellNumber(std::min(box.Left, box.Right));
  cells.Right = CellNumber(std::max(box.Left, box.Right));
  cells.Top = CellNumber(std::min(box.Top, box.Bottom));
  cells.Bottom = CellNumber(std::max(box.Top, box.Bottom));
  // Both end cells count, hence the + 1: columns 2 to 4 and rows 0 to 1 make 3 * 2 = 6 cells.
  cells.Wide = (cells.Right - cells.Left + 1) * (cells.Bottom - cells.Top + 1) > MaxCellsPerItem;
  return cells;
}

void WorkflowCanvasGrid::Clear() {
  cells_.clear();
  wide_.clear();
  items_.clear();
  piles_.clear();
  freePiles_.clear();
}

void WorkflowCanvasGrid::Link(std::uint32_t index, const Cells& cells) {
  if (cells.Wide) {
    wide_.push_back(index);
    return;
  }
  for (std::int64_t x = cells.Left; x <= cells.Right; ++x)
    for (std::int64_t y = cells.Top; y <= cells.Bottom; ++y) cells_[Key(x, y)].push_back(index);
}

void WorkflowCanvasGrid::Unlink(std::uint32_t index, const Cells& cells) {
  if (cells.Wide) {
    std::erase(wide_, index);
    return;
  }
  for (std::int64_t x = cells.Left; x <= cells.Right; ++x)
    for (std::int64_t y = cells.Top; y <= cells.Bottom; ++y) {
      const auto found = cells_.find(Key(x, y));
      if (found == cells_.end()) continue;
      std::erase(found->second, index);
      // Emptied cells are dropped so that cells_.size() counts only cells that hold something,
      // which Near weighs against the cells of the view.
      if (found->second.empty()) cells_.erase(found);
    }
}

void WorkflowCanvasGrid::Relist(std::uint32_t from, std::uint32_t to, const Cells& cells) {
  const auto swap = [&](std::vector<std::uint32_t>& listed) {
    std::replace(listed.begin(), listed.end(), from, to);
  };
  if (cells.Wide) {
    swap(wide_);
    return;
  }
  for (std::int64_t x = cells.Left; x <= cells.Right; ++x)
    for (std::int64_t y = cells.Top; y <= cells.Bottom; ++y)
      if (const auto found = cells_.find(Key(x, y)); found != cells_.end()) swap(found->second);
}

std::optional<std::uint32_t> WorkflowCanvasGrid::ListedAlike(const Cells& cells) const {
  // Looking in the top left cell is enough as long as equal looks come with equal boxes, since a
  // listed item appears in each cell it covers. Wide items and those without a look are never
  // piled.
  if (cells.Wide || !cells.Face) return std::nullopt;
  const auto cell = cells_.find(Key(cells.Left, cells.Top));
  if (cell == cells_.end()) return std::nullopt;
  for (const std::uint32_t other : cell->second)
    if (items_[other].Face == cells.Face) return other;
  return std::nullopt;
}

void WorkflowCanvasGrid::Bury(std::uint32_t under, std::uint32_t over) {
  std::uint32_t& pile = items_[over].Pile;
  if (pile == NoPile) {
    if (freePiles_.empty()) {
      pile = static_cast<std::uint32_t>(piles_.size());
      piles_.emplace_back();
    } else {
      pile = freePiles_.back();
      freePiles_.pop_back();
    }
  }
  piles_[pile].Top = over;
  auto& beneath = piles_[pile].Beneath;
  // Beneath stays ascending, so its back is the next item to show when the top goes.
  beneath.insert(std::lower_bound(beneath.begin(), beneath.end(), under), under);
  items_[under].Covered = true;
  items_[under].Pile = pile;
}

void WorkflowCanvasGrid::Remove(std::uint32_t index) {
  if (index >= items_.size() || !items_[index].Placed) return;
  const Cells cells = std::exchange(items_[index], Cells{});
  if (cells.Pile == NoPile) {
    Unlink(index, cells);
    return;
  }
  Pile& pile = piles_[cells.Pile];
  if (cells.Covered) {
    const auto at = std::lower_bound(pile.Beneath.begin(), pile.Beneath.end(), index);
    if (at != pile.Beneath.end() && *at == index) pile.Beneath.erase(at);
  } else {
    // The next one down is uncovered and listed in its place.
    pile.Top = pile.Beneath.back();
    pile.Beneath.pop_back();
    items_[pile.Top].Covered = false;
    Relist(index, pile.Top, cells);
  }
  // A pile lasts only while something lies beneath, which is why Beneath.back() above has an
  // element to take. With 9 over {2, 5}, removing 9 leaves 5 over {2}; removing 2 then dissolves
  // the pile and 5 stands alone.
  if (!pile.Beneath.empty()) return;
  items_[pile.Top].Pile = NoPile;
  freePiles_.push_back(cells.Pile);
}

void WorkflowCanvasGrid::Place(std::uint32_t index, const Rect& box, std::optional<Look> look) {
  ++places_;
  Remove(index);
  // The old entry is already gone here, so an item whose box is not finite is absent from later
  // answers.
  if (!IsFiniteBox(box)) return;
  if (index >= items_.size()) items_.resize(static_cast<std::size_t>(index) + 1);
  Cells cells = CellsOf(box);
  cells.Placed = true;
  cells.Face = look;
  items_[index] = cells;
  const std::optional<std::uint32_t> alike = ListedAlike(cells);
  if (!alike) {
    Link(index, cells);
  } else if (index < *alike) {
    Bury(index, *alike);
  } else {
    // Later in the graph, so drawn over the one listed until now; the pile passes to it.
    Relist(*alike, index, cells);
    // The pile moves before Bury, which would otherwise open a second one for index. Placing 7 on
    // a listed 4 with 2 beneath gives 7 over {2, 4}.
    items_[index].Pile = std::exchange(items_[*alike].Pile, NoPile);
    Bury(*alike, index);
  }
}

// Subtracts the number of removed indices below this one: with {2, 5} removed, 3 becomes 2 and 7
// becomes 5. The list must be ascending and must not hold index itself.
std::uint32_t WorkflowCanvasGrid::After(std::uint32_t index, const std::vector<std::uint32_t>& removed) {
  return index - static_cast<std::uint32_t>(std::lower_bound(removed.begin(), removed.end(), index) -
                                            removed.begin());
}

void WorkflowCanvasGrid::Close(const std::vector<std::uint32_t>& removed) {
  if (removed.empty()) return;
  // Remove works on old indices, so it must finish before the renumbering, and items_ closes its
  // gaps last. After keeps the order of the survivors, so Beneath stays sorted.
  for (const std::uint32_t index : removed) Remove(index);
  const auto renumber = [&](std::uint32_t& index) { index = After(index, removed); };
  for (auto& [key, indices] : cells_)
    for (std::uint32_t& index : indices) renumber(index);
  for (std::uint32_t& index : wide_) renumber(index);
  for (Pile& pile : piles_) {
    renumber(pile.Top);
    for (std::uint32_t& index : pile.Beneath) renumber(index);
  }
  EraseAt(items_, removed);
}

std::vector<std::uint32_t> WorkflowCanvasGrid::Near(const Rect& view) const {
  std::vector<std::uint32_t> found;
  if (!IsFiniteBox(view)) return found;
  auto take = [&](std::uint32_t index) {
    ++visits_;
    if (BoxMeets(items_[index].Box, view)) found.push_back(index);
  };
  const Cells range = CellsOf(view);
  const std::int64_t width = range.Right - range.Left + 1;
  const std::int64_t height = range.Bottom - range.Top + 1;
  // Zoomed far out, the view covers more cells than hold anything: those that do are looked at.
  if (width * height > static_cast<std::int64_t>(cells_.size())) {
    for (const auto& [key, indices] : cells_) {
      const auto x = static_cast<std::int64_t>(static_cast<std::int32_t>(key >> 32));
      const auto y = static_cast<std::int64_t>(static_cast<std::int32_t>(key & 0xffffffffu));
      if (x < range.Left || x > range.Right || y < range.Top || y > range.Bottom) continue;
      for (const std::uint32_t index : indices) take(index);
    }
  } else {
    for (std::int64_t x = range.Left; x <= range.Right; ++x)
      for (std::int64_t y = range.Top; y <= range.Bottom; ++y)
        if (const auto cell = cells_.find(Key(x, y)); cell != cells_.end())
          for (const std::uint32_t index : cell->second) take(index);
  }
  // Wide items are in no cell, so each query has to test them all.
  for (const std::uint32_t index : wide_) take(index);
  // Drawn in graph order, so later cards still cover earlier ones; an item over several cells once.
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

}  // namespace modules::chat
