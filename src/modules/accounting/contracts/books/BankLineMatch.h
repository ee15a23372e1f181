#pragma once

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::accounting {

// One match a finished reconciliation commits.
struct BankLineMatch {
  QX_WIRE_RECORD(BankLineMatch);
  QX_MEMBER(base::wire::NullableText, BankLineId);
  QX_MEMBER(base::wire::NullableText, EntryId);
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::BankLineMatch);
