#pragma once

#include <string>

#include "base/wire/Types.h"
#include "modules/accounting/contracts/books/Report.h"
#include "modules/accounting/contracts/books/ReportStatement.h"
#include "modules/accounting/contracts/documents/ActionState.h"

namespace modules::accounting {

class ReportRules {
 public:
  // Whether the statement can be compared with a prior period, and why not: a trial balance never can.
  static ActionState ComparativeState(ReportStatement statement, bool hasPriorPeriod);
  // The basis line, then per line two spaces a level, the label, a tab and the amount ("N2"); a null
  // line gives no row, the comparative lines are not exported, and rows carry no line ends.
  static base::wire::List<std::string> Export(const Report& report);
};

}  // namespace modules::accounting
