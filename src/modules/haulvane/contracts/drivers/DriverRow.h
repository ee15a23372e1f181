#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/drivers/HaulvaneDriver.h"
#include "modules/haulvane/contracts/parties/ContactSummary.h"
#include "modules/haulvane/contracts/parties/OrganizationSummary.h"
#include "modules/haulvane/contracts/trips/Trip.h"

namespace modules::haulvane {

// One row of the drivers list: the driver with its organisation, trips and driving time left today.
struct DriverRow {
  QX_WIRE_RECORD(DriverRow);
  QX_MEMBER(std::optional<HaulvaneDriver>, Driver);
  QX_MEMBER(std::optional<OrganizationSummary>, Organization);  // none when Accounting has none
  QX_MEMBER(base::wire::NullableText, Domicile);
  QX_MEMBER(base::wire::RecordList<Trip>, Trips);  // the trips that name this driver
  QX_MEMBER(std::int32_t, MinutesLeft) = 0;        // as the install counts them
  QX_MEMBER(std::optional<ContactSummary>, Contact);
  QX_MEMBER(bool, InsuranceLapsed) = false;
  QX_MEMBER(bool, OffToday) = false;
  QX_COMPUTED(RegisteredName);
  QX_COMPUTED(Name);

  // The organisation's name when it has one (even an empty one), else the first and last names joined
  // by a space and trimmed.
  std::string RegisteredName() const;
  // The driver's trading name, else the organisation's, else the registered name; an empty one is passed
  // over.
  std::string Name() const;
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::DriverRow);
