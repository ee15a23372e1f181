#pragma once

#include <string>

#include "base/DateOnly.h"
#include "base/wire/Record.h"
#include "base/wire/TimeKinds.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/books/ReportBasis.h"
#include "modules/accounting/contracts/books/ReportLine.h"
#include "modules/accounting/contracts/books/ReportStatement.h"

namespace modules::accounting {

// One financial statement for one period, with the prior period's lines when a comparison was asked for.
struct Report {
  QX_WIRE_RECORD(Report);
  QX_MEMBER(ReportStatement, Statement) = ReportStatement::ProfitAndLoss;
  QX_MEMBER(base::wire::NullableText, Period);  // the period's label
  QX_MEMBER(ReportBasis, Basis) = ReportBasis::Accrual;
  QX_MEMBER(base::DateOnly, From);
  QX_MEMBER(base::DateOnly, To);
  QX_MEMBER(base::wire::RecordList<ReportLine>, Lines);
  QX_MEMBER(base::wire::RecordList<ReportLine>, Comparative);
  QX_COMPUTED(StatementName);
  QX_COMPUTED(BasisLine);

  // "Profit and loss", "Balance sheet", "Trial balance", or the number of another statement.
  std::string StatementName() const;
  // "Profit and loss · Mar 2025 · Cash basis · 1 Mar 2025 to 31 Mar 2025".
  std::string BasisLine() const;
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::Report);
