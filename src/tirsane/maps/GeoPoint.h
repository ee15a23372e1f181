#pragma once

#include <string>

namespace tirsane::maps {

// A place in degrees. Equal when both coordinates are, NaN included (so a NaN point still finds itself
// in a set).
struct GeoPoint {
  double Latitude = 0;
  double Longitude = 0;

  GeoPoint() = default;
  GeoPoint(double latitude, double longitude) : Latitude(latitude), Longitude(longitude) {}

  bool operator==(const GeoPoint& other) const;
  // Coordinates compare equal when both are the same number or both NaN.
  static bool SameCoordinate(double a, double b);
  // "26.15, -80.45": at most five decimals, no trailing zeros, whatever the locale.
  std::string ToString() const;
};

}  // namespace tirsane::maps
