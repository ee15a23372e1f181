#pragma once

#include "base/DateOnly.h"
#include "base/Decimal.h"
#include "base/wire/Record.h"
#include "base/wire/TimeKinds.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/settlement/Allocation.h"
#include "modules/accounting/contracts/settlement/Outstanding.h"

namespace modules::accounting {

// Money paid to an organization, with where it went.
struct Payment {
  QX_WIRE_RECORD(Payment);
  QX_MEMBER(base::wire::NullableText, Id);
  QX_MEMBER(base::wire::NullableText, OrganizationId);  // the payee
  QX_MEMBER(base::Decimal, Amount);
  QX_MEMBER(base::wire::NullableText, BankAccountCode);  // the bank account the money left
  QX_MEMBER(base::DateOnly, At);
  QX_MEMBER(base::wire::RecordList<Allocation>, Allocations);
  QX_COMPUTED(Allocated);
  QX_COMPUTED(OnAccount);
  QX_MEMBER(bool, IsReversed, SetWhileBuilt()) = false;

  base::Decimal Allocated() const { return Outstanding::Allocated(Allocations); }
  // What stays on the organization's account; negative when more is allocated than was paid.
  base::Decimal OnAccount() const { return Amount - Allocated(); }
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::Payment);
