#pragma once

#include "tirsane/gfx/Point.h"

namespace tirsane::reveal {

// One straight stroke of a traced line.
struct LineSegment {
  gfx::Point Start;
  gfx::Point End;
  bool operator==(const LineSegment&) const = default;
};

}  // namespace tirsane::reveal
