#pragma once

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// A terminal as the shipping-line screens list it: a line's linked terminals and the terminal choices.
struct LinkedTerminal {
  QX_WIRE_RECORD(LinkedTerminal);
  QX_MEMBER(base::wire::NullableText, TerminalId);
  QX_MEMBER(base::wire::NullableText, Name);
  QX_MEMBER(base::wire::NullableText, Firms);  // the terminal's FIRMS code
  QX_MEMBER(base::wire::NullableText, Port);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::LinkedTerminal);
