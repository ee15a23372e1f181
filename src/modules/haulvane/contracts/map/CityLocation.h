#pragma once

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// Where a city (a census place) lies. CityPin carries the same members as a type of its own.
struct CityLocation {
  QX_WIRE_RECORD(CityLocation);
  QX_MEMBER(base::wire::NullableText, PlaceGeoid);  // the census place identifier
  QX_MEMBER(base::wire::NullableText, Name);
  QX_MEMBER(base::wire::NullableText, State);
  QX_MEMBER(double, Latitude) = 0;
  QX_MEMBER(double, Longitude) = 0;
  QX_MEMBER(bool, IsCdp) = false;  // a census-designated place rather than an incorporated city
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::CityLocation);
