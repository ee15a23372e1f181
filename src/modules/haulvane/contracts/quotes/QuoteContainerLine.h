#pragma once

#include <cstdint>

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// A quote's container line as the editor holds it: no sequence number and no id, which the install
// gives stored lines.
struct QuoteContainerLine {
  QX_WIRE_RECORD(QuoteContainerLine);
  QX_MEMBER(base::wire::NullableText, Size);
  QX_MEMBER(std::int32_t, Qty) = 0;
  QX_MEMBER(base::wire::NullableText, Note);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::QuoteContainerLine);
