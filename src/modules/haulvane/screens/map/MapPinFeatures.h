#pragma once

#include "modules/haulvane/contracts/map/MapPins.h"
#include "tirsane/maps/IMapFeatures.h"

namespace modules::haulvane {

// The map page's pins as point features: ports as diamonds under their LOCODE, terminals as squares
// under "LOCODE·code", cities as dots (rings for census-designated places).
class MapPinFeatures {
 public:
  static tirsane::maps::MapFeatures Ports(const MapPins& pins);
  static tirsane::maps::MapFeatures Terminals(const MapPins& pins);
  static tirsane::maps::MapFeatures Cities(const MapPins& pins);
};

}  // namespace modules::haulvane
