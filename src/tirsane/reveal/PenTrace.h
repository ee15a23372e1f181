#pragma once

#include <vector>

#include "tirsane/gfx/Point.h"
#include "tirsane/gfx/Rect.h"
#include "tirsane/reveal/LineSegment.h"

namespace tirsane::reveal {

// The geometry of partly drawn lines: segment lists rebuilt on every call, nothing cached.
class PenTrace {
 public:
  PenTrace() = delete;

  // A rectangle's outline drawn by four pens that start at the middles of the left and right edges
  // and meet at the middles of the top and bottom edges when `progress` reaches 1. The radius is
  // clamped to half the shorter side. Pen 1's segments come first, then pens 2, 3 and 4.
  static std::vector<LineSegment> TraceFrame(const gfx::Rect& rect, float progress, float radius);
  // A line growing from both ends that closes in its middle at progress 1.
  static std::vector<LineSegment> TraceLine(gfx::Point start, gfx::Point end, float progress);
  // A quarter of the rounded outline: the length each of the four pens walks.
  static float PenLength(const gfx::Rect& rect, float radius);
  // Eight arc points from one eighth past `fromDegrees` to `toDegrees` (y pointing down); none for a
  // radius not above zero.
  static std::vector<gfx::Point> Corner(float cx, float cy, float radius, float fromDegrees, float toDegrees);
  static float Distance(gfx::Point a, gfx::Point b);
};

}  // namespace tirsane::reveal
