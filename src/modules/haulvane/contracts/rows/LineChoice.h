#pragma once

#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// A steamship line offered for choice on bookings and containers.
struct LineChoice {
  QX_WIRE_RECORD(LineChoice);
  QX_MEMBER(base::wire::NullableText, OrganizationId);
  QX_MEMBER(base::wire::NullableText, Name);
  QX_MEMBER(base::wire::NullableText, Scac, WhenMissing(std::string())) = std::string();
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::LineChoice);
