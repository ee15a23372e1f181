#pragma once

#include <vector>

#include "tirsane/gfx/Point.h"
#include "tirsane/maps/GeoPoint.h"

namespace tirsane::maps {

class MapGeometry {
 public:
  // Even-odd across all rings, in Web Mercator pixels at zoom 0; rings of fewer than three positions
  // are skipped and need not repeat their first position.
  static bool Contains(const std::vector<std::vector<GeoPoint>>& rings, const GeoPoint& point);
  static float DistanceToSegment(gfx::Point p, gfx::Point a, gfx::Point b);
};

}  // namespace tirsane::maps
