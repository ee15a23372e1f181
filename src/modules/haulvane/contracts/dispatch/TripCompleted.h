#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/containers/Container.h"
#include "modules/haulvane/contracts/trips/Trip.h"
#include "modules/haulvane/contracts/yards/YardPosition.h"

namespace modules::haulvane {

// The answer to completing a trip: the trip, the containers whose status it moved, or the install's
// refusal.
struct TripCompleted {
  QX_WIRE_RECORD(TripCompleted);
  QX_MEMBER(std::optional<haulvane::Trip>, Trip);
  QX_MEMBER(base::wire::RecordList<Container>, Moved);  // each with its new status
  QX_MEMBER(base::wire::NullableText, Refusal);
  QX_MEMBER(base::wire::RecordList<YardPosition>, GatedIn);  // when the trip ended at a yard
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::TripCompleted);
