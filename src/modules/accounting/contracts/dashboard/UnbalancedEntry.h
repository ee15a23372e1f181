#pragma once

#include "base/Decimal.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::accounting {

// A journal entry whose debits and credits differ, by its id.
struct UnbalancedEntry {
  QX_WIRE_RECORD(UnbalancedEntry);
  QX_MEMBER(base::wire::NullableText, Key);
  QX_MEMBER(base::Decimal, OutBy);
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::UnbalancedEntry);
