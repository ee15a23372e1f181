/*
 * Checks which refusal, if any, a set of picked billing rows gets before it goes on one invoice. A
 * table pairs each pick with the expected sentence, where no value means the pick may be billed.
 * Rows that break two rules at once fix which sentence wins, so reordering the checks in
 * BillingRules::Refusal shows up here.
 */
#include "modules/haulvane/contracts/billing/BillingRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "modules/haulvane/contracts/NullArgument.h"

namespace modules::haulvane {
namespace {

// The result is optional because picked lists may hold null entries. OwnerRef is fixed at O-1,
// which the From check at the end reads back.
std::optional<BillingRow> Line(ChargeState state, ChargeDirection direction,
                               base::wire::NullableText customer) {
  return BillingRow{.Charge = Charge{.OwnerRef = "O-1", .Direction = direction, .State = state},
                    .CustomerOrganizationId = std::move(customer)};
}

TEST(BillingRules, PickedLinesGoOnOneInvoice) {
  constexpr auto pending = ChargeState::Pending;
  constexpr auto income = ChargeDirection::Income;
  const std::string notPending = "An invoiced line is Accounting's now; only pending lines can be billed.";
  const std::string expense =
      "An expense is what you pay, not what the customer pays. Untick it: only income lines go on an "
      "invoice.";
  const std::string noCustomer = "A picked line's record has no customer to invoice.";
  const std::string twoCustomers =
      "These lines belong to more than one customer. An invoice goes to one customer.";
  struct Case {
    const char* name;
    std::vector<std::optional<BillingRow>> picked;
    std::optional<std::string> refusal;
  };
  // The pending rule is tried on all lines before the income rule: a pending expense followed by
  // an invoiced line gets notPending, not expense. A row without a charge counts as not pending.
  // Customer ids are compared by case, so C1 and c1 are two customers, and a null entry between
  // two equal ids is passed over.
  const Case cases[] = {
      {"nothing picked", {}, "Pick the pending charges to bill."},
      {"null entries alone", {std::nullopt}, "Pick the pending charges to bill."},
      {"an invoiced expense", {Line(ChargeState::Invoiced, ChargeDirection::Expense, "C1")}, notPending},
      {"a row without a charge", {BillingRow{.CustomerOrganizationId = "C1"}}, notPending},
      {"invoiced after an expense",
       {Line(pending, ChargeDirection::Expense, "C1"), Line(ChargeState::Invoiced, income, "C1")},
       notPending},
      {"a pending expense", {Line(pending, ChargeDirection::Expense, "C1")}, expense},
      {"no customer id", {Line(pending, income, std::nullopt)}, noCustomer},
      {"an empty customer id", {Line(pending, income, "C1"), Line(pending, income, "")}, noCustomer},
      {"C1 and c1", {Line(pending, income, "C1"), Line(pending, income, "c1")}, twoCustomers},
      {"C1 and C1", {Line(pending, income, "C1"), std::nullopt, Line(pending, income, "C1")}, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BillingRules::Refusal(base::wire::MakeList(c.picked)), c.refusal) << c.name;
  // An empty pick is a refusal for the user, but a null list is a caller's error that names the
  // parameter.
  EXPECT_EQ(test::NullArgumentName([] { BillingRules::Refusal(nullptr); }), "picked");
  EXPECT_EQ(Line(pending, income, "C1")->From(), "O-1");
  EXPECT_EQ(BillingRow{}.From(), std::nullopt);
}

}  // namespace
}  // namespace modules::haulvane
