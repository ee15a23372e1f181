#pragma once

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// A booking's container line as the editor holds it; the number goes as typed.
struct BookingContainerLine {
  QX_WIRE_RECORD(BookingContainerLine);
  QX_MEMBER(base::wire::NullableText, LineId);  // none for a new line
  QX_MEMBER(base::wire::NullableText, Size);
  QX_MEMBER(base::wire::NullableText, Number);  // empty while to be advised
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::BookingContainerLine);
