#pragma once

#include <string>
#include <vector>

#include "tirsane/maps/GeoPoint.h"
#include "tirsane/maps/StreetBuilding.h"

namespace modules::haulvane {

// What the street view shows around one point: the footprints to extrude and the road lines.
struct StreetScene {
  tirsane::maps::GeoPoint At;
  std::vector<tirsane::maps::StreetBuilding> Buildings;
  std::vector<std::vector<tirsane::maps::GeoPoint>> Roads;

  bool operator==(const StreetScene&) const = default;
  std::string ToString() const;

  // At 0, 0 with nothing in it: the street view's scene before the first load.
  static const StreetScene& Empty();
};

}  // namespace modules::haulvane
