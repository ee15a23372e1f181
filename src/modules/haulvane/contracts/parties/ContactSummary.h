#pragma once

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// A person: the contact of a driver, a shipping line's desk, a terminal's gate.
struct ContactSummary {
  QX_WIRE_RECORD(ContactSummary);
  QX_MEMBER(base::wire::NullableText, Id);
  QX_MEMBER(base::wire::NullableText, Name);
  QX_MEMBER(base::wire::NullableText, Email);
  QX_MEMBER(base::wire::NullableText, Phone);
  QX_MEMBER(bool, IsArchived) = false;  // kept only as history
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::ContactSummary);
