#pragma once

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// Whom an expense charge line can be paid to.
struct PayeeChoice {
  QX_WIRE_RECORD(PayeeChoice);
  QX_MEMBER(base::wire::NullableText, Id);
  QX_MEMBER(base::wire::NullableText, Name);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::PayeeChoice);
