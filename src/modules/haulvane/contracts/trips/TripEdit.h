#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/trips/TripDraft.h"

namespace modules::haulvane {

// A change of a stored trip.
struct TripEdit {
  QX_WIRE_RECORD(TripEdit);
  QX_MEMBER(base::wire::NullableText, Ref);
  QX_MEMBER(std::optional<TripDraft>, Draft);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::TripEdit);
