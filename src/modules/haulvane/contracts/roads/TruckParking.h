#pragma once

#include <cstdint>
#include <optional>

#include "application/relay/GeometryRecords.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/roads/RoadFeature.h"

namespace modules::haulvane {

// A truck parking site.
struct TruckParking {
  QX_WIRE_RECORD(TruckParking);
  QX_MEMBER(base::wire::NullableText, Id);
  QX_MEMBER(base::wire::NullableText, Name);
  QX_MEMBER(base::wire::NullableText, HighwayRoute);  // the highway it serves
  QX_MEMBER(base::wire::NullableText, MilePost);
  QX_MEMBER(std::optional<std::int32_t>, Spaces);  // truck spaces; none when not recorded
  QX_MEMBER(application::GeoBounds, Bounds);
  QX_MEMBER(base::wire::NullableText, GeometryJson);
  QX_COMPUTED(Feature);

  RoadFeature Feature() const;
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::TruckParking);
