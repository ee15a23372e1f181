#pragma once

#include "base/DateOnly.h"
#include "base/Decimal.h"
#include "base/wire/Record.h"
#include "base/wire/TimeKinds.h"

namespace modules::accounting {

// The book's three headline balances and the date they are taken at.
struct Balances {
  QX_WIRE_RECORD(Balances);
  QX_MEMBER(base::Decimal, CashOnHand);
  QX_MEMBER(base::Decimal, Receivable);
  QX_MEMBER(base::Decimal, Payable);
  QX_MEMBER(base::DateOnly, AsAt);
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::Balances);
