/*
 * Decides whether the picked billing lines can share one invoice, answering with the first
 * sentence that applies or with nothing when they can. The checks run in a fixed order because
 * later ones dereference values that earlier ones have proved present.
 */
#include "modules/haulvane/contracts/billing/BillingRules.h"

#include <algorithm>
#include <vector>

#include "base/Exceptions.h"

namespace modules::haulvane {

std::optional<std::string> BillingRules::Refusal(const base::wire::RecordList<BillingRow>& picked) {
  base::ThrowIfNull(picked, "picked");
  // Points into the picked list without copying, so the rows are valid only while that list is.
  std::vector<const BillingRow*> rows;
  for (const std::optional<BillingRow>& row : *picked)
    if (row) rows.push_back(&*row);
  const auto any = [&rows](auto&& breaks) { return std::any_of(rows.begin(), rows.end(), breaks); };
  if (rows.empty()) return "Pick the pending charges to bill.";
  // Passing this means every row has a charge, which the direction check below reads without
  // testing.
  if (any([](const BillingRow* row) { return !row->Charge || row->Charge->State != ChargeState::Pending; }))
    return "An invoiced line is Accounting's now; only pending lines can be billed.";
  if (any([](const BillingRow* row) { return row->Charge->Direction != ChargeDirection::Income; }))
    return "An expense is what you pay, not what the customer pays. Untick it: only income lines go on an "
           "invoice.";
  if (any([](const BillingRow* row) { return base::wire::TextOf(row->CustomerOrganizationId).empty(); }))
    return "A picked line's record has no customer to invoice.";
  // Every id is known to be present and not empty here, so the first row's can stand as the one
  // the others must equal.
  const std::string& customer = *rows.front()->CustomerOrganizationId;
  if (any([&customer](const BillingRow* row) { return *row->CustomerOrganizationId != customer; }))
    return "These lines belong to more than one customer. An invoice goes to one customer.";
  return std::nullopt;
}

}  // namespace modules::haulvane
