#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/trips/Trip.h"

namespace modules::haulvane {

// The answer to a driver taking a trip: the trip as stored, or the install's refusal.
struct TripTaken {
  QX_WIRE_RECORD(TripTaken);
  QX_MEMBER(std::optional<haulvane::Trip>, Trip);
  QX_MEMBER(base::wire::NullableText, Refusal);
  // The driver who held the trip before; the board names them when the trip changed hands.
  QX_MEMBER(base::wire::NullableText, PriorDriver);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::TripTaken);
