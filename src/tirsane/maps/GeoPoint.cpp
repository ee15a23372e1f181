/*
 * Compares and prints points; NaN needs its own test because it never equals itself under ==,
 * while +0 and -0 already compare equal.
 */
#include "tirsane/maps/GeoPoint.h"

#include <cmath>

#include "base/NumberFormat.h"

namespace tirsane::maps {
bool GeoPoint::SameCoordinate(double a, double b) {
  return a == b || (std::isnan(a) && std::isnan(b));
}

bool GeoPoint::operator==(const GeoPoint& other) const {
  return SameCoordinate(Latitude, other.Latitude) && SameCoordinate(Longitude, other.Longitude);
}

std::string GeoPoint::ToString() const {
  return base::Format(Latitude, "0.#####") + ", " + base::Format(Longitude, "0.#####");
}

}  // namespace tirsane::maps
