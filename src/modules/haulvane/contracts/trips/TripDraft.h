#pragma once

#include <optional>

#include "base/DateOnly.h"
#include "base/TimeOnly.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/trips/TripEnd.h"
#include "modules/haulvane/contracts/trips/TripType.h"

namespace modules::haulvane {

// A trip as the order editor raises or changes it; any part may still be unset.
struct TripDraft {
  QX_WIRE_RECORD(TripDraft);
  QX_MEMBER(std::optional<TripType>, Type);
  QX_MEMBER(std::optional<TripEnd>, From);
  QX_MEMBER(std::optional<TripEnd>, To);
  QX_MEMBER(std::optional<base::DateOnly>, Date);
  QX_MEMBER(std::optional<base::TimeOnly>, Start);
  QX_MEMBER(std::optional<base::TimeOnly>, End);
  QX_MEMBER(base::wire::NullableText, DriverId);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::TripDraft);
