#pragma once

#include "base/wire/Record.h"

namespace modules::haulvane {

// What the network map can show: pins need a places store, layers (counties, zone cells, roads) a
// reference database. The map page asks before it loads either.
struct MapReach {
  QX_WIRE_RECORD(MapReach);
  QX_MEMBER(bool, HasPins) = false;
  QX_MEMBER(bool, HasLayers) = false;
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::MapReach);
