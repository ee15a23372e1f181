#pragma once

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// One zone that holds a postal code: the map's zone holdings are lists of these under each code.
struct ZoneHolding {
  QX_WIRE_RECORD(ZoneHolding);
  QX_MEMBER(base::wire::NullableText, ZoneId);
  QX_MEMBER(base::wire::NullableText, ZoneName);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::ZoneHolding);
