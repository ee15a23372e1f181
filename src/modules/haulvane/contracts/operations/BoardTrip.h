#pragma once

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// A trip that needs a driver, as the operations snapshot lists it: every member as the install wrote it.
struct BoardTrip {
  QX_WIRE_RECORD(BoardTrip);
  QX_MEMBER(base::wire::NullableText, OrderRef);
  QX_MEMBER(base::wire::NullableText, Route);
  QX_MEMBER(base::wire::NullableText, Leg);
  QX_MEMBER(base::wire::NullableText, Container);
  QX_MEMBER(base::wire::NullableText, Window);
  QX_MEMBER(bool, Held) = false;  // read, unlike the board row's computed one
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::BoardTrip);
