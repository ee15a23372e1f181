/*
 * Decides whether an offset balances well enough to post, and limits what a cost line may draw
 * from the remaining funding.
 */
#include "modules/accounting/contracts/settlement/OffsetPool.h"

#include <string>

#include "base/NumberFormat.h"

namespace modules::accounting {

base::wire::NullableText OffsetPool::Refuse(const Offset& offset) {
  if (!offset.Funding || offset.Funding->empty())
    return "Nothing funds this offset — tick the invoice lines that pay for it.";
  const base::Decimal available = offset.Available();
  const base::Decimal spent = offset.Spent();
  // Funding of 100 with 120 spent is refused here, so the difference below cannot be negative.
  if (spent > available)
    return "The cost side takes " + base::Format(spent, "N2") + " but only " + base::Format(available, "N2") +
           " is funded. A cost line can never take more than the invoices provide.";
  const base::Decimal unapplied = available - spent;
  // Tests the unrounded difference: 100 funded and 80 spent leaves 20 and is refused.
  if (unapplied.IsZero()) return std::nullopt;
  return base::Format(unapplied, "N2") +
         " is funded and unapplied. An offset posts at nil unapplied — either apply it or fund less.";
}

base::Decimal OffsetPool::Take(const base::Decimal& wanted, const base::Decimal& left) {
  const base::Decimal& take = wanted < left ? wanted : left;
  // Wanting 50 with 30 left gives 30; wanting -5 gives zero.
  return take < base::Decimal() ? base::Decimal() : take;
}

}  // namespace modules::accounting
