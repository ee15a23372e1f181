#pragma once

#include "base/DateOnly.h"
#include "base/Decimal.h"
#include "base/wire/Record.h"
#include "base/wire/TimeKinds.h"
#include "base/wire/Types.h"

namespace modules::accounting {

// One line of a bank statement, and the journal entry it is matched to in the open reconciliation.
struct BankLine {
  QX_WIRE_RECORD(BankLine);
  QX_MEMBER(base::wire::NullableText, Id);
  QX_MEMBER(base::DateOnly, Date);
  QX_MEMBER(base::wire::NullableText, Description);
  QX_MEMBER(base::Decimal, Amount);
  QX_MEMBER(base::wire::NullableText, MatchedEntryId, SetWhileBuilt());  // none while unmatched
  QX_COMPUTED(IsMatched);

  // An empty entry id counts as matched.
  bool IsMatched() const { return MatchedEntryId.has_value(); }
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::BankLine);
