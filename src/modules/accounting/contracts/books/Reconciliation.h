#pragma once

#include <string>

#include "base/Decimal.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/books/BankLine.h"

namespace modules::accounting {

// An open reconciliation of one bank account for one period. A null list of lines, and null lines,
// count nothing matched.
struct Reconciliation {
  QX_WIRE_RECORD(Reconciliation);
  QX_MEMBER(base::wire::NullableText, Id);
  QX_MEMBER(base::wire::NullableText, AccountCode);  // the bank account in the chart
  QX_MEMBER(base::wire::NullableText, Period);       // a period's label
  QX_MEMBER(base::Decimal, StatementBalance);
  QX_MEMBER(base::wire::RecordList<BankLine>, Lines);
  QX_COMPUTED(Matched);
  QX_COMPUTED(Difference);
  QX_COMPUTED(CanFinish);
  QX_COMPUTED(FinishLabel);

  // The matched lines' amounts, signs kept.
  base::Decimal Matched() const;
  base::Decimal Difference() const { return StatementBalance - Matched(); }
  bool CanFinish() const { return Difference().IsZero(); }
  // "Finish", or "Finish · 12.50 out" short or over.
  std::string FinishLabel() const;
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::Reconciliation);
