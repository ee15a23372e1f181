#pragma once

#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// One census place as the service area knows it; the place GEOID is its identity.
struct ServiceAreaCity {
  QX_WIRE_RECORD(ServiceAreaCity);
  QX_MEMBER(base::wire::NullableText, PlaceGeoid);
  QX_MEMBER(base::wire::NullableText, Name);
  QX_MEMBER(base::wire::NullableText, State);
  QX_MEMBER(base::wire::NullableText, County);
  QX_MEMBER(base::wire::NullableText, CountyGeoid);
  QX_MEMBER(base::wire::NullableText, Cbsa);  // the market it lies in
  QX_MEMBER(base::wire::NullableText, CbsaTitle);
  QX_MEMBER(double, Latitude) = 0;
  QX_MEMBER(double, Longitude) = 0;
  QX_MEMBER(bool, IsCdp) = false;               // census-designated, not incorporated
  QX_MEMBER(base::wire::NullableText, Locode);  // when the place has one
  QX_COMPUTED(Label);

  // "Oakland, CA"; a missing part counts as empty.
  std::string Label() const { return base::wire::TextOf(Name) + ", " + base::wire::TextOf(State); }
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::ServiceAreaCity);
