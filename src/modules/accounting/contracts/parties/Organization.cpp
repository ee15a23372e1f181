/*
 * Derives its answers from the role list on each call and stores nothing; a null list or a null
 * entry counts as having no balance.
 */
#include "modules/accounting/contracts/parties/Organization.h"

#include "base/NumberFormat.h"

namespace modules::accounting {

// Balances of 1,200 and -50 give 1,250, not 1,150, so opposite signs do not cancel out.
base::Decimal Organization::TotalOutstanding() const {
  base::Decimal total;
  if (Roles)
    for (const auto& role : *Roles)
      if (role) total += base::Abs(role->Balance);
  return total;
}

base::wire::NullableText Organization::ArchiveRule() const {
  std::string items;
  if (Roles)
    for (const auto& role : *Roles) {
      if (!role || role->Balance.IsZero()) continue;
      if (!items.empty()) items += ", ";
      base::wire::ValueKind<PartyRoleKind>::Text(items, role->Kind);
      items += ' ' + base::Format(role->Balance, "N2");
    }
  // Empty only when no role had a balance to name.
  if (items.empty()) return std::nullopt;
  return "Settle the balance first: " + items;
}

base::Decimal Organization::BalanceFor(PartyRoleKind kind) const {
  if (Roles)
    for (const auto& role : *Roles)
      if (role && role->Kind == kind) return role->Balance;
  return {};
}

}  // namespace modules::accounting
