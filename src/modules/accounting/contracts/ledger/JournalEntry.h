#pragma once

#include "base/DateOnly.h"
#include "base/Decimal.h"
#include "base/wire/Record.h"
#include "base/wire/TimeKinds.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/ledger/Posting.h"

namespace modules::accounting {

// A posted journal entry with the sums that tell its size and balance.
struct JournalEntry {
  QX_WIRE_RECORD(JournalEntry);
  QX_MEMBER(base::wire::NullableText, Id);
  QX_MEMBER(base::DateOnly, Date);
  QX_MEMBER(base::wire::NullableText, Description);
  QX_MEMBER(base::wire::RecordList<Posting>, Postings);
  // The module whose record posted the entry and that record's key; none for an entry made by hand.
  QX_MEMBER(base::wire::NullableText, SourceModule);
  QX_MEMBER(base::wire::NullableText, SourceKey);
  QX_MEMBER(base::wire::NullableText, ReversalOf);  // the entry this one reverses
  QX_COMPUTED(Amount);
  QX_COMPUTED(OutBy);
  QX_COMPUTED(IsBalanced);
  QX_COMPUTED(IsManual);

  // The size of the entry: the postings above zero.
  base::Decimal Amount() const;
  // Every posting summed: zero when balanced, otherwise how far out (signed).
  base::Decimal OutBy() const;
  bool IsBalanced() const { return OutBy().IsZero(); }
  // Made by hand, whatever SourceKey holds.
  bool IsManual() const { return !SourceModule.has_value(); }
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::JournalEntry);
