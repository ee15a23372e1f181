#pragma once

#include "base/Decimal.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::accounting {

// One line of a journal entry; the postings of a balanced entry sum to zero.
struct Posting {
  QX_WIRE_RECORD(Posting);
  QX_MEMBER(base::wire::NullableText, AccountCode);
  QX_MEMBER(base::wire::NullableText, AccountName);
  QX_MEMBER(base::Decimal, Amount);  // signed
  QX_MEMBER(base::wire::NullableText, Memo);
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::Posting);
