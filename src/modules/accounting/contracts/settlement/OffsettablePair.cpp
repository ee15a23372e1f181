/*
 * Explains in words why an organization's two balances cannot be offset.
 */
#include "modules/accounting/contracts/settlement/OffsettablePair.h"

namespace modules::accounting {

base::wire::NullableText OffsettablePair::Refusal() const {
  if (CanOffset()) return std::nullopt;
  const base::Decimal zero;
  // Must come before the single-sided tests, which would otherwise report only one missing side.
  // With Receivable at 0 and Payable at 40, the next line answers.
  if (Receivable <= zero && Payable <= zero) return "Neither role has anything open.";
  if (Receivable <= zero) return "Nothing is owed to you — an offset needs both sides.";
  return "Nothing is owed by you — an offset needs both sides.";
}

}  // namespace modules::accounting
