#pragma once

#include "application/relay/GeometryRecords.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/roads/HazmatDesignation.h"
#include "modules/haulvane/contracts/roads/RoadFeature.h"

namespace modules::haulvane {

// A route segment with a hazardous-materials designation. The restriction text is carried, not shown.
struct HazmatRoute {
  QX_WIRE_RECORD(HazmatRoute);
  QX_MEMBER(base::wire::NullableText, Id);
  QX_MEMBER(base::wire::NullableText, RouteId);
  QX_MEMBER(HazmatDesignation, Designation) = HazmatDesignation::Designated;
  QX_MEMBER(base::wire::List<base::wire::NullableText>, Classes);  // the classes concerned; may be empty
  QX_MEMBER(base::wire::NullableText, RouteName);
  QX_MEMBER(base::wire::NullableText, RestrictionText);
  QX_MEMBER(base::wire::NullableText, Jurisdiction);
  QX_MEMBER(application::GeoBounds, Bounds);
  QX_MEMBER(base::wire::NullableText, GeometryJson);
  QX_COMPUTED(Feature);
  QX_COMPUTED(Severity);

  RoadFeature Feature() const;
  // Fail for a restricted route; never Warn.
  RoadSeverity Severity() const {
    return Designation == HazmatDesignation::Restricted ? RoadSeverity::Fail : RoadSeverity::None;
  }
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::HazmatRoute);
