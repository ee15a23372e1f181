#pragma once

#include <string>

#include "base/DateTimeOffset.h"
#include "base/wire/Record.h"

namespace modules::communications {

// One manual resend of a message.
struct Resend {
  QX_WIRE_RECORD(Resend);
  QX_MEMBER(base::DateTimeOffset, At);
  QX_MEMBER(std::string, By, NullKeepsDefault());  // who asked for it
};

}  // namespace modules::communications

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::communications::Resend);
