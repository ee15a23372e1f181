#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// A point the install offers to draw a radius rule around.
struct ServiceAreaAnchor {
  QX_WIRE_RECORD(ServiceAreaAnchor);
  QX_MEMBER(base::wire::NullableText, Kind);  // as the install names it
  QX_MEMBER(base::wire::NullableText, Id);
  QX_MEMBER(base::wire::NullableText, Label);
  QX_MEMBER(std::optional<double>, Latitude);
  QX_MEMBER(std::optional<double>, Longitude);
  QX_COMPUTED(IsPlaced);

  bool IsPlaced() const { return Latitude.has_value() && Longitude.has_value(); }
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::ServiceAreaAnchor);
