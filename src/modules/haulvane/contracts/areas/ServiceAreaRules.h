#pragma once

#include <cstdint>

#include "modules/haulvane/contracts/areas/ServiceAreaAnchor.h"
#include "modules/haulvane/contracts/areas/ServiceAreaRule.h"

namespace modules::haulvane {

// The radius rule drawn around an anchor, and the distance the map measures radii with.
class ServiceAreaRules {
 public:
  // A radius rule keyed "<anchor id>:<miles>", labelled with the anchor's label, not yet stored. The
  // miles are taken as given. A null anchor is refused naming "anchor".
  static ServiceAreaRule RadiusRule(const ServiceAreaAnchor* anchor, std::int32_t miles);
  // The great-circle distance in miles between two points in degrees (haversine, on a sphere 7917.5226
  // miles across).
  static double MilesBetween(double latitude1, double longitude1, double latitude2, double longitude2);
};

}  // namespace modules::haulvane
