/*
 * Converts between degrees and pixels of the Web Mercator world square, with WorldSize supplying
 * the scale for each conversion.
 */
#include "tirsane/maps/WebMercator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tirsane::maps {
double WebMercator::WorldSize(double zoom) {
  return TileSize * std::exp2(zoom);
}

std::pair<double, double> WebMercator::Project(const GeoPoint& point, double zoom) {
  const double world = WorldSize(zoom);
  // Without the clamp, a latitude of 90 would make s equal 1 and the division below one by zero.
  const double latitude = std::clamp(point.Latitude, -LatitudeLimit, LatitudeLimit);
  const double s = std::sin(latitude * std::numbers::pi / 180);
  const double x = (point.Longitude + 180) / 360 * world;
  // The divisor is 4π. At the equator s is 0, the logarithm vanishes and y is half the world.
  const double y = (0.5 - std::log((1 + s) / (1 - s)) / 12.566370614359172) * world;
  return {x, y};
}

GeoPoint WebMercator::Unproject(double x, double y, double zoom) {
  const double world = WorldSize(zoom);
  const double latitude =
      std::atan(std::sinh(std::numbers::pi - y * 6.283185307179586 / world)) * 57.29577951308232;
  return {latitude, x / world * 360 - 180};
}

double WebMercator::MetresPerPixel(double latitude, double zoom) {
  return std::cos(latitude * std::numbers::pi / 180) * EquatorMetres / WorldSize(zoom);
}

}  // namespace tirsane::maps
