#pragma once

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// A shipping line that calls at a terminal, with its services, empties arrangement and free time
// there.
struct LineCall {
  QX_WIRE_RECORD(LineCall);
  QX_MEMBER(base::wire::NullableText, Line);
  QX_MEMBER(base::wire::NullableText, Services);
  QX_MEMBER(base::wire::NullableText, Empties);
  QX_MEMBER(base::wire::NullableText, FreeTime);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::LineCall);
