#pragma once

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// One city placed on the map; the members of CityLocation, written the same way.
struct CityPin {
  QX_WIRE_RECORD(CityPin);
  QX_MEMBER(base::wire::NullableText, PlaceGeoid);
  QX_MEMBER(base::wire::NullableText, Name);
  QX_MEMBER(base::wire::NullableText, State);
  QX_MEMBER(double, Latitude) = 0;
  QX_MEMBER(double, Longitude) = 0;
  QX_MEMBER(bool, IsCdp) = false;
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::CityPin);
