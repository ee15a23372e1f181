#pragma once

#include <cstdint>

#include "tirsane/gfx/Point.h"
#include "tirsane/gfx/Rect.h"

namespace tirsane {

enum class LineDirection : std::int32_t { Horizontal = 0, Vertical = 1, DiagonalDown = 2, DiagonalUp = 3 };

// The start and end of a line across a rectangle in that direction.
struct LineEnds {
  gfx::Point Start;
  gfx::Point End;

  static LineEnds Across(const gfx::Rect& r, LineDirection direction) {
    switch (direction) {
      case LineDirection::Vertical:
        return {{r.MidX(), r.Top}, {r.MidX(), r.Bottom}};
      case LineDirection::DiagonalDown:
        return {{r.Left, r.Top}, {r.Right, r.Bottom}};
      case LineDirection::DiagonalUp:
        return {{r.Left, r.Bottom}, {r.Right, r.Top}};
      default:
        return {{r.Left, r.MidY()}, {r.Right, r.MidY()}};
    }
  }
};

}  // namespace tirsane
