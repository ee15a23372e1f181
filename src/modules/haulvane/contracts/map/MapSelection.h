#pragma once

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/map/MapSelectionFact.h"

namespace modules::haulvane {

// The install's description of a selected map feature: its kind as the install names it, a title and
// the facts in the order they are shown.
struct MapSelection {
  QX_WIRE_RECORD(MapSelection);
  QX_MEMBER(base::wire::NullableText, Kind);
  QX_MEMBER(base::wire::NullableText, Title);
  QX_MEMBER(base::wire::RecordList<MapSelectionFact>, Facts);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::MapSelection);
