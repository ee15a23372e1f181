#pragma once

#include "base/DateOnly.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::accounting {

// A reporting period, known only by its label ("Mar 2025"); the same period exactly when the labels
// are equal, letter case counting.
struct AccountingPeriod {
  QX_WIRE_RECORD(AccountingPeriod);
  QX_MEMBER(base::wire::NullableText, Label);

  // The month holding the date, labelled "MMM yyyy" in the invariant culture as the install labels
  // its monthly periods.
  static AccountingPeriod For(const base::DateOnly& date) { return {.Label = date.ToString("MMM yyyy")}; }
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::AccountingPeriod);
