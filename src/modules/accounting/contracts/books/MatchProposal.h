#pragma once

#include "base/Decimal.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::accounting {

// The install's suggestion of a journal entry for one bank line, with its reason.
struct MatchProposal {
  QX_WIRE_RECORD(MatchProposal);
  QX_MEMBER(base::wire::NullableText, BankLineId);
  QX_MEMBER(base::wire::NullableText, EntryId);
  QX_MEMBER(base::wire::NullableText, EntryDescription);
  QX_MEMBER(base::Decimal, Amount);
  QX_MEMBER(base::wire::NullableText, Why);
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::MatchProposal);
