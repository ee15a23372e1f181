#pragma once

#include "base/Decimal.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::accounting {

// One line of an invoice or a bill; allocations name it by Id.
struct DocumentLine {
  QX_WIRE_RECORD(DocumentLine);
  QX_MEMBER(base::wire::NullableText, Id);
  QX_MEMBER(base::wire::NullableText, Description);
  QX_MEMBER(base::Decimal, Quantity);
  QX_MEMBER(base::Decimal, UnitPrice);
  // Travels between the price and the two references; an amount in the input is not read.
  QX_COMPUTED(Amount);
  QX_MEMBER(base::wire::NullableText, ChargeCodeId, SetWhileBuilt());
  QX_MEMBER(base::wire::NullableText, AccountCode, SetWhileBuilt());

  // The exact product: 3 × 2.50 is 7.50.
  base::Decimal Amount() const { return Quantity * UnitPrice; }
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::DocumentLine);
