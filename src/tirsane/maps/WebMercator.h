#pragma once

#include <utility>

#include "tirsane/maps/GeoPoint.h"

namespace tirsane::maps {

// Spherical Mercator with 256-pixel tiles: at zoom z (fractional allowed) the world is a square of
// 256 × 2^z pixels, x growing east from longitude -180 and y south from the latitude limit.
class WebMercator {
 public:
  // The latitude at which the projected world is square.
  static constexpr double LatitudeLimit = 85.0511287798066;
  static constexpr double TileSize = 256;
  // The length of the equator on the projection's sphere.
  static constexpr double EquatorMetres = 40075016.68557849;

  static double WorldSize(double zoom);
  // (x, y) in pixels. Latitude is clamped to the limit; longitude is neither clamped nor wrapped.
  static std::pair<double, double> Project(const GeoPoint& point, double zoom);
  // Nothing clamped or wrapped.
  static GeoPoint Unproject(double x, double y, double zoom);
  // Ground metres one pixel covers at that latitude.
  static double MetresPerPixel(double latitude, double zoom);
};

}  // namespace tirsane::maps
