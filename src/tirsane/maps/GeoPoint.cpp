#include "tirsane/maps/GeoPoint.h"

#include <cmath>

#include "base/NumberFormat.h"

namespace tirsane::maps {
namespace {

bool SameValue(double a, double b) {
  return a == b || (std::isnan(a) && std::isnan(b));
}

}  // namespace

bool GeoPoint::operator==(const GeoPoint& other) const {
  return SameValue(Latitude, other.Latitude) && SameValue(Longitude, other.Longitude);
}

std::string GeoPoint::ToString() const {
  return base::Format(Latitude, "0.#####") + ", " + base::Format(Longitude, "0.#####");
}

}  // namespace tirsane::maps
