#pragma once

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/trips/TripChoice.h"

namespace modules::haulvane {

// Everything the order editor offers for one order's trips: the ends of each kind, then the drivers
// (by organisation id).
struct TripChoices {
  QX_WIRE_RECORD(TripChoices);
  QX_MEMBER(base::wire::RecordList<TripChoice>, Terminals);
  QX_MEMBER(base::wire::RecordList<TripChoice>, Ports);
  QX_MEMBER(base::wire::RecordList<TripChoice>, Sites);
  QX_MEMBER(base::wire::RecordList<TripChoice>, Yards);
  QX_MEMBER(base::wire::RecordList<TripChoice>, Drivers);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::TripChoices);
