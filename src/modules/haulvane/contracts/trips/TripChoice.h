#pragma once

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// One pick the order editor offers: an id and the name shown for it.
struct TripChoice {
  QX_WIRE_RECORD(TripChoice);
  QX_MEMBER(base::wire::NullableText, Id);
  QX_MEMBER(base::wire::NullableText, Name);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::TripChoice);
