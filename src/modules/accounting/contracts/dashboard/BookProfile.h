#pragma once

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::accounting {

// The book itself; one without a chart of accounts has not been set up yet.
struct BookProfile {
  QX_WIRE_RECORD(BookProfile);
  QX_MEMBER(base::wire::NullableText, Name);
  QX_MEMBER(bool, HasChart) = false;
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::BookProfile);
