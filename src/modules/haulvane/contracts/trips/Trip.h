#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/DateOnly.h"
#include "base/TimeOnly.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/trips/TripEnd.h"
#include "modules/haulvane/contracts/trips/TripStatus.h"
#include "modules/haulvane/contracts/trips/TripType.h"

namespace modules::haulvane {

// One move of an order's container between two ends, planned on a day and window, taken by a driver.
struct Trip {
  QX_WIRE_RECORD(Trip);
  QX_MEMBER(base::wire::NullableText, Ref);
  QX_MEMBER(base::wire::NullableText, OrderRef);
  QX_MEMBER(std::int32_t, Seq) = 0;  // the order's trips run in ascending Seq
  QX_MEMBER(TripType, Type) = TripType::PullFromTerminal;
  QX_MEMBER(std::optional<TripEnd>, From);
  QX_MEMBER(std::optional<TripEnd>, To);
  QX_MEMBER(std::optional<base::DateOnly>, Date);
  QX_MEMBER(std::optional<base::TimeOnly>, Start);
  QX_MEMBER(std::optional<base::TimeOnly>, End);
  QX_MEMBER(base::wire::NullableText, DriverId);  // the driver's organisation id; none or blank without one
  QX_MEMBER(TripStatus, Status) = TripStatus::Pending;
  QX_COMPUTED(NeedsDriver);
  QX_COMPUTED(Window);

  // Pending, and the driver id none, empty or only white space.
  bool NeedsDriver() const;
  // "07:30–09:15" when both times are set, otherwise the em dash.
  std::string Window() const;
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::Trip);
