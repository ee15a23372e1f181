#pragma once

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/trips/TripEndKind.h"

namespace modules::haulvane {

// One end of a trip: the kind of place and the id of that terminal, port, customer site or yard.
struct TripEnd {
  QX_WIRE_RECORD(TripEnd);
  QX_MEMBER(TripEndKind, Kind) = TripEndKind::Terminal;
  QX_MEMBER(base::wire::NullableText, Id);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::TripEnd);
