/*
 * Adds up the matched lines and words the finish label from what is left.
 */
#include "modules/accounting/contracts/books/Reconciliation.h"

#include "base/NumberFormat.h"

namespace modules::accounting {

base::Decimal Reconciliation::Matched() const {
  base::Decimal matched;
  if (Lines)
    for (const auto& line : *Lines)
      if (line && line->IsMatched()) matched += line->Amount;
  return matched;
}

std::string Reconciliation::FinishLabel() const {
  const base::Decimal difference = Difference();
  if (difference.IsZero()) return "Finish";
  // A statement balance of 100.00 with 112.50 matched differs by -12.50 and shows 12.50.
  return "Finish · " + base::Format(base::Abs(difference), "N2") + " out";
}

}  // namespace modules::accounting
