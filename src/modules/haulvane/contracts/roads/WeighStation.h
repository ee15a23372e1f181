#pragma once

#include "application/relay/GeometryRecords.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/roads/RoadFeature.h"
#include "modules/haulvane/contracts/roads/WeighStationKind.h"

namespace modules::haulvane {

// A weigh station.
struct WeighStation {
  QX_WIRE_RECORD(WeighStation);
  QX_MEMBER(base::wire::NullableText, Id);
  QX_MEMBER(WeighStationKind, Kind) = WeighStationKind::WeighInMotion;
  QX_MEMBER(base::wire::NullableText, Name);
  QX_MEMBER(base::wire::NullableText, Roadway);
  QX_MEMBER(base::wire::NullableText, Direction);    // the direction of travel it serves
  QX_MEMBER(base::wire::NullableText, StationType);  // as published
  QX_MEMBER(application::GeoBounds, Bounds);
  QX_MEMBER(base::wire::NullableText, GeometryJson);
  QX_COMPUTED(Feature);

  RoadFeature Feature() const;
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::WeighStation);
