#pragma once

#include <cstdint>

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::accounting {

// A template a new book's chart of accounts can be copied from.
struct SampleLedger {
  QX_WIRE_RECORD(SampleLedger);
  QX_MEMBER(base::wire::NullableText, Id);
  QX_MEMBER(base::wire::NullableText, Name);
  QX_MEMBER(base::wire::NullableText, Description);
  QX_MEMBER(std::int32_t, AccountCount) = 0;
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::SampleLedger);
