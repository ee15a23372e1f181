#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tirsane/maps/GeoPoint.h"

namespace tirsane::maps {

// A footprint the street view extrudes to its height.
struct StreetBuilding {
  std::string Id;
  // Not repeating the first point at the end.
  std::vector<GeoPoint> Ring;
  // None draws the footprint alone, dashed on the ground.
  std::optional<double> HeightMetres;
  // Carried for the host; not drawn.
  std::string Label;

  bool operator==(const StreetBuilding&) const = default;
  std::string ToString() const;
};

}  // namespace tirsane::maps
