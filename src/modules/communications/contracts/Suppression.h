#pragma once

#include <string>

#include "base/DateTimeOffset.h"
#include "base/wire/Record.h"

namespace modules::communications {

// An address the install no longer sends to, since the bounce of one of its messages.
struct Suppression {
  QX_WIRE_RECORD(Suppression);
  QX_MEMBER(std::string, Address, NullKeepsDefault());
  QX_MEMBER(std::string, Reason, NullKeepsDefault());
  QX_MEMBER(base::DateTimeOffset, At);
  QX_MEMBER(std::string, SourceMessageId, NullKeepsDefault());
};

}  // namespace modules::communications

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::communications::Suppression);
