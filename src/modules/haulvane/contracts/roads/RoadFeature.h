#pragma once

#include "application/relay/GeometryRecords.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/roads/RoadFeatureField.h"
#include "modules/haulvane/contracts/roads/RoadSeverity.h"

namespace modules::haulvane {

// One feature of a road layer as the map draws it; every layer record derives one.
struct RoadFeature {
  QX_WIRE_RECORD(RoadFeature);
  QX_MEMBER(base::wire::NullableText, Id);  // the layer record's id
  // "bridge", "hazmat", "truck_network", "rail_crossing", "truck_parking" or "weigh_station"
  QX_MEMBER(base::wire::NullableText, Kind);
  QX_MEMBER(base::wire::NullableText, Label);
  QX_MEMBER(base::wire::RecordList<RoadFeatureField>, Fields);  // the card's values, in order
  QX_MEMBER(RoadSeverity, Severity) = RoadSeverity::None;  // the layer's tone, or a warning or failure tone
  QX_MEMBER(application::GeoBounds, Bounds);
  QX_MEMBER(base::wire::NullableText, GeometryJson);  // GeoJSON text, parsed by the map page
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::RoadFeature);
