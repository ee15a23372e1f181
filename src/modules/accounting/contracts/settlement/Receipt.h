#pragma once

#include "base/DateOnly.h"
#include "base/Decimal.h"
#include "base/wire/Record.h"
#include "base/wire/TimeKinds.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/settlement/Allocation.h"
#include "modules/accounting/contracts/settlement/Outstanding.h"

namespace modules::accounting {

// Money received from an organization, with where it went.
struct Receipt {
  QX_WIRE_RECORD(Receipt);
  QX_MEMBER(base::wire::NullableText, Id);
  QX_MEMBER(base::wire::NullableText, OrganizationId);  // the payer
  QX_MEMBER(base::Decimal, Amount);
  QX_MEMBER(base::wire::NullableText, BankAccountCode);  // the bank account the money came into
  QX_MEMBER(base::DateOnly, At);
  QX_MEMBER(base::wire::RecordList<Allocation>, Allocations);
  QX_COMPUTED(Allocated);
  QX_COMPUTED(OnAccount);
  QX_MEMBER(bool, IsReversed, SetWhileBuilt()) = false;

  base::Decimal Allocated() const { return Outstanding::Allocated(Allocations); }
  // What stays on the organization's account; negative when more is allocated than was received.
  base::Decimal OnAccount() const { return Amount - Allocated(); }
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::Receipt);
