#pragma once

#include <cstdint>
#include <optional>

#include "base/DateOnly.h"
#include "base/Decimal.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/operations/BoardTrip.h"

namespace modules::haulvane {

// How the day's operations stand, behind the Today dashboard. A count or amount is none when the install
// does not count it (the store behind it is not composed).
struct OperationsSnapshot {
  QX_WIRE_RECORD(OperationsSnapshot);
  QX_MEMBER(base::DateOnly, Today);
  QX_MEMBER(std::optional<std::int32_t>, ContainerNumbersMissing);
  QX_MEMBER(std::optional<std::int32_t>, UnratedChargeLines);
  QX_MEMBER(std::optional<base::Decimal>, UnbilledOnQuotes);
  QX_MEMBER(std::optional<base::Decimal>, UnbilledOnBookings);
  QX_MEMBER(std::optional<base::Decimal>, UnbilledOnOrders);
  QX_MEMBER(std::optional<std::int32_t>, OrdersOnBoard);
  QX_MEMBER(std::optional<std::int32_t>, TripsWithoutDriver);
  QX_MEMBER(base::wire::RecordList<BoardTrip>, NeedingDriver);
  QX_MEMBER(std::optional<std::int32_t>, AtOrPastLastFreeDay);
  QX_MEMBER(std::optional<std::int32_t>, Held);
  QX_MEMBER(std::optional<std::int32_t>, ChassisOffHireDue);
  QX_COMPUTED(UnbilledScale);

  // The largest of the three unbilled amounts, none counting as 0 (so it beats a negative one); on a tie
  // the earliest wins with its own scale (5.0 over 5.00). The dashboard scales its bars by it.
  base::Decimal UnbilledScale() const;
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::OperationsSnapshot);
