#pragma once

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// How to reach a shipping line's desk contact.
struct ContactReach {
  QX_WIRE_RECORD(ContactReach);
  QX_MEMBER(base::wire::NullableText, Phone);
  QX_MEMBER(base::wire::NullableText, Email);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::ContactReach);
