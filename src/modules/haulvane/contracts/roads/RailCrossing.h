#pragma once

#include <optional>

#include "application/relay/GeometryRecords.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/roads/RoadFeature.h"

namespace modules::haulvane {

// A crossing of a road and a railway.
struct RailCrossing {
  QX_WIRE_RECORD(RailCrossing);
  QX_MEMBER(base::wire::NullableText, Id);
  QX_MEMBER(base::wire::NullableText, CrossingId);
  QX_MEMBER(bool, Open) = false;
  QX_MEMBER(std::optional<bool>, Public);  // none when not recorded
  QX_MEMBER(base::wire::NullableText, WarningDevice);
  QX_MEMBER(base::wire::NullableText, Railroad);
  QX_MEMBER(base::wire::NullableText, Street);  // the street that crosses
  QX_MEMBER(application::GeoBounds, Bounds);
  QX_MEMBER(base::wire::NullableText, GeometryJson);
  QX_COMPUTED(Feature);

  RoadFeature Feature() const;
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::RailCrossing);
