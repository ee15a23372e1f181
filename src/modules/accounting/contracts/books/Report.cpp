/*
 * Words a report's statement name and its basis line, the second built on the first.
 */
#include "modules/accounting/contracts/books/Report.h"

namespace modules::accounting {

std::string Report::StatementName() const {
  switch (Statement) {
    case ReportStatement::ProfitAndLoss:
      return "Profit and loss";
    case ReportStatement::BalanceSheet:
      return "Balance sheet";
    case ReportStatement::TrialBalance:
      return "Trial balance";
  }
  // Values outside the three cases land here; a read can deliver one, since enumerations travel as
  // numbers.
  std::string name;
  base::wire::ValueKind<ReportStatement>::Text(name, Statement);
  return name;
}

std::string Report::BasisLine() const {
  std::string basis;
  base::wire::ValueKind<ReportBasis>::Text(basis, Basis);
  return StatementName() + " · " + base::wire::TextOf(Period) + " · " + basis + " basis · " +
         From.ToString("d MMM yyyy") + " to " + To.ToString("d MMM yyyy");
}

}  // namespace modules::accounting
