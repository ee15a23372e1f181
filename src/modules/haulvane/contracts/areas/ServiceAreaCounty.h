#pragma once

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// One county offered while a county rule is drafted.
struct ServiceAreaCounty {
  QX_WIRE_RECORD(ServiceAreaCounty);
  QX_MEMBER(base::wire::NullableText, Geoid);
  QX_MEMBER(base::wire::NullableText, Name);
  QX_MEMBER(base::wire::NullableText, State);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::ServiceAreaCounty);
