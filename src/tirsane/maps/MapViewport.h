#pragma once

#include "tirsane/gfx/Rect.h"
#include "tirsane/maps/GeoPoint.h"

namespace tirsane::maps {

// What a raster layer needs of the map it draws for: the map's rectangle on the canvas, its fractional
// zoom and the place at its centre.
struct MapViewport {
  gfx::Rect Bounds;
  double Zoom = 0;
  GeoPoint Center;

  bool operator==(const MapViewport&) const = default;
};

}  // namespace tirsane::maps
