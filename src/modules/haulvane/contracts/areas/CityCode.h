#pragma once

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// One postal code of a service-area city, with the zone that holds it (none when no zone does).
struct CityCode {
  QX_WIRE_RECORD(CityCode);
  QX_MEMBER(base::wire::NullableText, PostalCode);
  QX_MEMBER(base::wire::NullableText, HeldBy);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::CityCode);
