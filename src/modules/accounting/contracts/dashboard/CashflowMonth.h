#pragma once

#include "base/Decimal.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::accounting {

// The money in and out in one month, labelled as shown under its bar.
struct CashflowMonth {
  QX_WIRE_RECORD(CashflowMonth);
  QX_MEMBER(base::wire::NullableText, Label);
  QX_MEMBER(base::Decimal, In);
  QX_MEMBER(base::Decimal, Out);
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::CashflowMonth);
