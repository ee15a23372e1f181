#pragma once

#include <string>

#include "tirsane/maps/GeoPoint.h"

namespace tirsane::maps {

// Where the street view's eye stands and how it looks. Every change makes a new camera.
struct StreetCamera {
  GeoPoint At{25.7712, -80.1605};
  // Degrees clockwise from north.
  double Bearing = 85;
  double EyeMetres = 1.7;
  // Horizontal.
  double FieldOfViewDegrees = 70;
  // Buildings farther away are not drawn.
  double FarMetres = 400;
  // Degrees down from level: 0 along the street, 90 straight down.
  double Pitch = 0;

  bool operator==(const StreetCamera&) const = default;
  std::string ToString() const;
};

}  // namespace tirsane::maps
