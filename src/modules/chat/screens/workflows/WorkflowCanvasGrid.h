#pragma once

#include <cstdint>
#include <unordered_map>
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

  void Clear();
  // Puts item `index` over `box`, wherever it was before; a box that is not finite is left out, as
  // nothing outside the content's range is drawn.
  void Place(std::uint32_t index, const tirsane::gfx::Rect& box);
  void Remove(std::uint32_t index);
  // The items whose box meets `view` (edges included), in ascending order, each once.
  std::vector<std::uint32_t> Near(const tirsane::gfx::Rect& view) const;
  // How many items the queries have looked at so far, the same item in several cells counted each
  // time: the work a frame does to cull.
  std::uint64_t Visits() const { return visits_; }

 private:
  struct Cells {
    std::int64_t Left = 0, Top = 0, Right = -1, Bottom = -1;
    bool Wide = false;
    bool Placed = false;
    tirsane::gfx::Rect Box;
  };

  static Cells CellsOf(const tirsane::gfx::Rect& box);
  static std::uint64_t Key(std::int64_t x, std::int64_t y);
  void Unlink(std::uint32_t index, const Cells& cells);

  std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> cells_;
  std::vector<std::uint32_t> wide_;
  std::vector<Cells> items_;
  mutable std::uint64_t visits_ = 0;
};

}  // namespace modules::chat
