#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "tirsane/gfx/Rect.h"

namespace modules::chat {

// Where the canvas's cards (or connections) lie, by their position in the graph, in square cells of
// content space: a frame asks for what crosses the view and visits that, not the whole graph. Items
// are placed, moved and removed one by one; the box given is kept and checked again by each query.
class WorkflowCanvasGrid {
 public:
  static constexpr float CellSize = 512;
  // An item over more cells than this (a card stretched by thousands of ports, a connection across
  // the whole graph) is kept on a list every query looks at, rather than in each of its cells.
  static constexpr std::int64_t MaxCellsPerItem = 64;

  // What an item draws, as its owner tells it: items placed with equal looks (cards stacked on one
  // spot, the connections between them) draw the same pixels, so a query lists only the last of them
  // in graph order, which covers the others, and never visits those beneath. Equal looks have equal
  // boxes; items kept on the every-query list are not piled.
  struct Look {
    std::array<float, 4> Shape{};
    std::uint64_t Detail = 0;
    bool operator==(const Look&) const = default;
  };

  void Clear();
  // Puts item `index` over `box`, wherever it was before; a box that is not finite is left out, as
  // nothing outside the content's range is drawn. Without a look the item is listed on its own.
  void Place(std::uint32_t index, const tirsane::gfx::Rect& box, std::optional<Look> look = std::nullopt);
  void Remove(std::uint32_t index);
  // Removes the items at `removed` (ascending) and numbers those after them down, as erasing them from
  // the graph's list does: the others keep their cells, so nothing is placed again.
  void Close(const std::vector<std::uint32_t>& removed);
  // A position past removed ones (ascending), numbered down by how many came before it.
  static std::uint32_t After(std::uint32_t index, const std::vector<std::uint32_t>& removed);
  // Erases the entries at `at` (ascending) in one pass, as Close does to its own.
  template <class T>
  static void EraseAt(std::vector<T>& list, const std::vector<std::uint32_t>& at) {
    std::size_t kept = 0;
    for (std::size_t i = 0, next = 0; i < list.size(); ++i) {
      if (next < at.size() && at[next] == i) {
        ++next;
        continue;
      }
      list[kept++] = std::move(list[i]);
    }
    list.resize(kept);
  }
  // The items whose box meets `view` (edges included), in ascending order, each once.
  std::vector<std::uint32_t> Near(const tirsane::gfx::Rect& view) const;
  // How many items the queries have looked at so far, the same item in several cells counted each
  // time: the work a frame does to cull.
  std::uint64_t Visits() const { return visits_; }
  // How many items have been placed so far: the work of keeping the grid.
  std::uint64_t Places() const { return places_; }
  // Counts on from the grid this one replaces; its own counts are dropped when it was made elsewhere (on
  // the pool), which was none of this thread's work.
  void CountOn(const WorkflowCanvasGrid& replaced, bool madeHere) {
    visits_ = replaced.visits_ + (madeHere ? visits_ : 0);
    places_ = replaced.places_ + (madeHere ? places_ : 0);
  }

 private:
  static constexpr std::uint32_t NoPile = UINT32_MAX;

  struct Cells {
    std::int64_t Left = 0, Top = 0, Right = -1, Bottom = -1;
    bool Wide = false;
    bool Placed = false;
    // Under a later item of its look, so in no cell.
    bool Covered = false;
    tirsane::gfx::Rect Box;
    std::optional<Look> Face;
    // The pile it belongs to with those of its look, when there are others.
    std::uint32_t Pile = NoPile;
  };

  static Cells CellsOf(const tirsane::gfx::Rect& box);
  static std::uint64_t Key(std::int64_t x, std::int64_t y);
  void Link(std::uint32_t index, const Cells& cells);
  void Unlink(std::uint32_t index, const Cells& cells);
  // Lists `to` where `from` was, over the same cells: a pile changing the item it lists.
  void Relist(std::uint32_t from, std::uint32_t to, const Cells& cells);
  // The item listed for that look in the cells of `cells`, if any: looked for among the few in its
  // first cell, so no table of every look is kept.
  std::optional<std::uint32_t> ListedAlike(const Cells& cells) const;
  // Puts `under` beneath `over`, which is listed, in the pile they share.
  void Bury(std::uint32_t under, std::uint32_t over);

  std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> cells_;
  std::vector<std::uint32_t> wide_;
  std::vector<Cells> items_;
  // The item listed of each pile and those beneath it, in ascending order; emptied piles are reused.
  struct Pile {
    std::uint32_t Top = 0;
    std::vector<std::uint32_t> Beneath;
  };
  std::vector<Pile> piles_;
  std::vector<std::uint32_t> freePiles_;
  mutable std::uint64_t visits_ = 0;
  std::uint64_t places_ = 0;
};

}  // namespace modules::chat
