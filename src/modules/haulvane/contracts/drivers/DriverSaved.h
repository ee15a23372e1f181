#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/drivers/HaulvaneDriver.h"

namespace modules::haulvane {

// The answer to saving a driver draft: the driver as stored, or the install's refusal; with the id of
// the organisation the save created when the draft asked for a new one.
struct DriverSaved {
  QX_WIRE_RECORD(DriverSaved);
  QX_MEMBER(std::optional<HaulvaneDriver>, Driver);
  QX_MEMBER(base::wire::NullableText, Refusal);
  QX_MEMBER(base::wire::NullableText, CreatedOrganizationId);
  QX_COMPUTED(Stored);

  bool Stored() const { return Driver.has_value(); }
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::DriverSaved);
