#pragma once

#include <optional>
#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/trips/Trip.h"

namespace modules::haulvane {

// A trip with the names a list shows for its ends and its driver.
struct TripRow {
  QX_WIRE_RECORD(TripRow);
  QX_MEMBER(std::optional<haulvane::Trip>, Trip);
  QX_MEMBER(base::wire::NullableText, From);
  QX_MEMBER(base::wire::NullableText, To);
  QX_MEMBER(base::wire::NullableText, Driver);  // none without a driver
  QX_COMPUTED(Route);

  // "North Gate → Dock 4"; a missing name counts as empty.
  std::string Route() const { return base::wire::TextOf(From) + " \xE2\x86\x92 " + base::wire::TextOf(To); }
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::TripRow);
