/*
 * Walks the lines once, in the order given, carrying what is left from one to the next.
 */
#include "modules/accounting/contracts/settlement/Spread.h"

namespace modules::accounting {

std::vector<LineAmount> Spread::Down(std::span<const LineAmount> lines, const base::Decimal& amount) {
  const base::Decimal zero;
  std::vector<LineAmount> taken;
  base::Decimal left = amount;
  for (const auto& [id, open] : lines) {
    if (left <= zero) break;
    // With 100 over lines open at 60 and 70, the takes are 60, then 40.
    base::Decimal take = open < left ? open : left;
    if (take <= zero) continue;
    left -= take;
    taken.emplace_back(id, std::move(take));
  }
  return taken;
}

}  // namespace modules::accounting
