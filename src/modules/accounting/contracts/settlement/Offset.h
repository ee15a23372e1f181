#pragma once

#include "base/DateOnly.h"
#include "base/Decimal.h"
#include "base/wire/Record.h"
#include "base/wire/TimeKinds.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/settlement/Allocation.h"
#include "modules/accounting/contracts/settlement/Outstanding.h"

namespace modules::accounting {

// What an organization owes set off against what it is owed, without money moving.
struct Offset {
  QX_WIRE_RECORD(Offset);
  QX_MEMBER(base::wire::NullableText, Id);
  QX_MEMBER(base::wire::NullableText, OrganizationId);
  QX_MEMBER(base::DateOnly, At);
  // The receivable side: amounts taken from the organization's invoice lines.
  QX_MEMBER(base::wire::RecordList<Allocation>, Funding);
  // The cost side: amounts applied to the organization's bill lines.
  QX_MEMBER(base::wire::RecordList<Allocation>, Applied);
  QX_COMPUTED(Available);
  QX_COMPUTED(Spent);
  QX_COMPUTED(Unapplied);
  QX_MEMBER(bool, IsReversed, SetWhileBuilt()) = false;

  base::Decimal Available() const { return Outstanding::Allocated(Funding); }
  base::Decimal Spent() const { return Outstanding::Allocated(Applied); }
  base::Decimal Unapplied() const { return Available() - Spent(); }
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::Offset);
