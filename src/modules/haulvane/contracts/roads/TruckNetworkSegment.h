#pragma once

#include "application/relay/GeometryRecords.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/roads/RoadFeature.h"
#include "modules/haulvane/contracts/roads/TruckNetworkDesignation.h"

namespace modules::haulvane {

// A segment of the truck road network.
struct TruckNetworkSegment {
  QX_WIRE_RECORD(TruckNetworkSegment);
  QX_MEMBER(base::wire::NullableText, Id);
  QX_MEMBER(TruckNetworkDesignation, Designation) = TruckNetworkDesignation::NationalNetwork;
  QX_MEMBER(base::wire::NullableText, Route);
  QX_MEMBER(base::wire::NullableText, LocalName);
  QX_MEMBER(base::wire::NullableText, DesignationLabel);  // the basis of the designation, as published
  QX_MEMBER(application::GeoBounds, Bounds);
  QX_MEMBER(base::wire::NullableText, GeometryJson);
  QX_COMPUTED(Feature);

  RoadFeature Feature() const;
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::TruckNetworkSegment);
