#pragma once

#include <optional>

#include "base/DateOnly.h"
#include "base/wire/Record.h"
#include "base/wire/TimeKinds.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// One postal code in one zone from ValidFrom, and until ValidTo once the membership is closed.
struct ZoneMembership {
  QX_WIRE_RECORD(ZoneMembership);
  QX_MEMBER(base::wire::NullableText, ZoneId);
  QX_MEMBER(base::wire::NullableText, PostalCode);
  QX_MEMBER(base::DateOnly, ValidFrom);
  QX_MEMBER(std::optional<base::DateOnly>, ValidTo);  // the last day; none while open
  QX_COMPUTED(IsOpen);

  bool IsOpen() const { return !ValidTo.has_value(); }
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::ZoneMembership);
