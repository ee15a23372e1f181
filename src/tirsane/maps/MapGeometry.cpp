/*
 * Tests whether a point lies in a set of rings, by even-odd crossings in projected coordinates,
 * and measures distance to a segment.
 */
#include "tirsane/maps/MapGeometry.h"

#include <algorithm>
#include <cmath>

#include "tirsane/maps/WebMercator.h"

namespace tirsane::maps {

bool MapGeometry::Contains(const std::vector<std::vector<GeoPoint>>& rings, const GeoPoint& point) {
  const auto [px, py] = WebMercator::Project(point, 0);
  bool inside = false;
  for (const auto& ring : rings) {
    if (ring.size() < 3) continue;
    auto [prevX, prevY] = WebMercator::Project(ring.back(), 0);
    for (const GeoPoint& position : ring) {
      const auto [cx, cy] = WebMercator::Project(position, 0);
      // Only edges with ends on different sides of py count, so prevY - cy is never zero. Toggling
      // across all rings makes a hole's interior count as outside.
      if ((py < cy) != (py < prevY) && px < (py - cy) * (prevX - cx) / (prevY - cy) + cx) inside = !inside;
      prevX = cx;
      prevY = cy;
    }
  }
  return inside;
}

float MapGeometry::DistanceToSegment(gfx::Point p, gfx::Point a, gfx::Point b) {
  const float dx = b.X - a.X, dy = b.Y - a.Y;
  const float length = dx * dx + dy * dy;
  // A zero-length segment is treated as the point a.
  float t = length == 0 ? 0 : ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / length;
  t = std::clamp(t, 0.0f, 1.0f);
  return std::hypot(p.X - (a.X + t * dx), p.Y - (a.Y + t * dy));
}

}  // namespace tirsane::maps
