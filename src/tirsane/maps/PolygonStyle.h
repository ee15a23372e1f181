#pragma once

#include <string>

#include "tirsane/maps/MapDash.h"
#include "tirsane/maps/MapTone.h"

namespace tirsane::maps {

// How a polygon is filled and outlined. A None fill or stroke is not drawn.
struct PolygonStyle {
  MapTone Fill = MapTone::Surface;
  float FillOpacity = 1;
  MapTone Stroke = MapTone::Border;
  float StrokeOpacity = 1;
  float StrokeWidth = 0.7f;
  MapDash Dash;
  bool Hatched = false;

  bool operator==(const PolygonStyle&) const = default;
  std::string ToString() const;

  static const PolygonStyle Default;
  static const PolygonStyle Emphasis;
  static const PolygonStyle Tint;
  static const PolygonStyle Outline;
};

}  // namespace tirsane::maps
