#pragma once

#include <cstdint>
#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/drivers/DriverRow.h"
#include "modules/haulvane/contracts/trips/Trip.h"

namespace modules::haulvane {

// One driver on duty beside the dispatch board, with the run sheet of the install's today.
struct DutyRow {
  QX_WIRE_RECORD(DutyRow);
  QX_MEMBER(std::optional<DriverRow>, Driver);
  QX_MEMBER(base::wire::RecordList<Trip>, Today);  // the run sheet
  QX_MEMBER(std::int32_t, OpenToday) = 0;          // of them still pending
  QX_COMPUTED(Id);
  QX_COMPUTED(AtCapacity);
  QX_COMPUTED(Reefer);

  // The driver's organisation id; none without a driver.
  base::wire::NullableText Id() const;
  // The driver has a trips-per-day limit and today's open trips reach it.
  bool AtCapacity() const;
  // The driver holds a reefer endorsement.
  bool Reefer() const;
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::DutyRow);
