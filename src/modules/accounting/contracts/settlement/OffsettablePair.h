#pragma once

#include "base/Decimal.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::accounting {

// One organization's open balances in both roles: a row of the offsettable roster.
struct OffsettablePair {
  QX_WIRE_RECORD(OffsettablePair);
  QX_MEMBER(base::wire::NullableText, OrganizationId);
  QX_MEMBER(base::wire::NullableText, Name);
  QX_MEMBER(base::Decimal, Receivable);  // what the organization owes (owed to you)
  QX_MEMBER(base::Decimal, Payable);     // what is owed to the organization (owed by you)
  QX_COMPUTED(Offsettable);
  QX_COMPUTED(CanOffset);
  QX_COMPUTED(Refusal);

  // The most an offset between the two roles can settle: the smaller side, Payable when they are
  // equal (so its scale shows).
  base::Decimal Offsettable() const { return Receivable < Payable ? Receivable : Payable; }
  bool CanOffset() const { return Offsettable() > base::Decimal(); }
  // Why no offset can be made; none when one can.
  base::wire::NullableText Refusal() const;
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::OffsettablePair);
