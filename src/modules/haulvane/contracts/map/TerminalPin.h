#pragma once

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// One terminal of the tenant's list placed on the map. Unlike Terminal's, its coordinates are never null.
struct TerminalPin {
  QX_WIRE_RECORD(TerminalPin);
  QX_MEMBER(base::wire::NullableText, Id);
  QX_MEMBER(base::wire::NullableText, Name);
  QX_MEMBER(base::wire::NullableText, PortLocode);
  QX_MEMBER(base::wire::NullableText, Code);
  QX_MEMBER(double, Latitude) = 0;
  QX_MEMBER(double, Longitude) = 0;
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::TerminalPin);
