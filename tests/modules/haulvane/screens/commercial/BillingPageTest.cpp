/*
 * Tests the billing page: which charge lines may share an invoice, how a charge is put into words,
 * and what raising an invoice or a failed load leaves on screen. A test fills FakeBilling, runs
 * RequeryAsync to load the rows, then ticks lines or invokes the foot action and reads the view.
 * Tasks started by a click arrive through Working and are driven later by the test, while directly
 * called ones go straight to Run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "markup/frames/MainView.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/haulvane/screens/commercial/BillingPage.h"
#include "modules/haulvane/screens/commercial/CommercialFakes.h"
#include "modules/haulvane/screens/commercial/CommercialPageShots.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/FootStrip.h"
#include "tirsane/scene/UiScene.h"

namespace haulvane_commercial_test {
namespace {

using BillingSource = BillingPage::BillingRecords;

// The amount text is used for both Amount and Rate. Any customer other than ORG-1 is named Harbor
// Mills, and the customer reference becomes "PO-" plus the id. OwnerKind is Booking even when a
// test passes a "Q-" reference.
BillingRow ALine(std::string id, std::string owner, std::string customer, const char* amount,
                 ChargeDirection direction = ChargeDirection::Income,
                 ChargeState state = ChargeState::Pending) {
  BillingRow row;
  row.Charge = Charge{};
  row.Charge->Id = std::move(id);
  row.Charge->OwnerKind = ChargeOwnerKind::Booking;
  row.Charge->OwnerRef = std::move(owner);
  row.Charge->Amount = base::Decimal::Parse(amount);
  row.Charge->Rate = base::Decimal::Parse(amount);
  row.Charge->Direction = direction;
  row.Charge->State = state;
  row.Charge->Description = "Drayage LGB to ONT";
  row.Charge->Unit = "move";
  row.CustomerOrganizationId = customer;
  row.CustomerName = customer == "ORG-1" ? "Acme Imports" : "Harbor Mills";
  row.CustomerRef = "PO-" + customer;
  row.Code = "DRAY";
  row.CodeName = "Drayage";
  return row;
}

class BillingPageTest : public ::testing::Test {
 protected:
  // The one fake serves as both constructor arguments, so reads and commands are recorded
  // together.
  std::shared_ptr<BillingPage> Page() {
    auto page = std::make_shared<BillingPage>(billing, billing);
    page->SetDispatcher(dispatcher);
    subscriptions.push_back(
        page->Working.SubscribeScoped([this](const base::Task<>& t) { tasks.push_back(t); }));
    return page;
  }
  // Yields the exception the task ended with, or null when it succeeded; tests compare it with
  // nullptr.
  std::exception_ptr Run(const base::Task<>& task) { return RunOn(*dispatcher, task); }
  // Finds the line by charge id. An id that is not in the list ticks nothing and reports nothing,
  // so a typing slip shows up only in later checks.
  void Tick(BillingPage& page, const std::string& id) {
    for (const auto& item : page.View()->List()->Items())
      if (item.As<BillingRow>()->Charge->Id == id) page.View()->List()->SetTicked(item, true);
  }
  // The note can be null, so an empty string stands for both no note and a blank one.
  std::string RuleNote(BillingPage& page) {
    const auto& note = page.View()->Frame()->RuleNote();
    return note ? note->Text() : "";
  }

  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  std::shared_ptr<FakeBilling> billing = std::make_shared<FakeBilling>();
  std::vector<base::Task<>> tasks;
  std::vector<base::EventSubscription> subscriptions;
};

// A tick that breaks an invoice rule is still accepted; the page explains the problem in a note
// and keeps the line in its sums.
TEST_F(BillingPageTest, TicksExplainWhyTheyCannotGoOnOneInvoice) {
  billing->list.Set({ALine("C-1", "BK-1", "ORG-1", "100.00"), ALine("C-2", "BK-2", "ORG-2", "80.00"),
                     ALine("C-3", "BK-1", "ORG-1", "30.00", ChargeDirection::Expense),
                     ALine("C-4", "BK-1", "ORG-1", "55.00", ChargeDirection::Income, ChargeState::Invoiced)});
  auto page = Page();
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  Tick(*page, "C-1");
  EXPECT_EQ(page->Refusal(), std::nullopt);
  EXPECT_EQ(RuleNote(*page), "");
  Tick(*page, "C-2");
  EXPECT_EQ(RuleNote(*page),
            "These lines belong to more than one customer. An invoice goes to one customer.");
  // Takes C-2 off again, so that the next note is about the expense and not about the two
  // customers.
  page->View()->List()->SetTicked(page->View()->List()->Items()[1], false);
  Tick(*page, "C-3");
  EXPECT_EQ(RuleNote(*page),
            "An expense is what you pay, not what the customer pays. Untick it: only income lines go on an "
            "invoice.");
  BillingSource records(page.get());
  const auto ticked = page->View()->List()->TickedItems();
  // Expenses count against income: 100.00 for C-1 less 30.00 for C-3 is 70.00.
  EXPECT_EQ(records.TickedSum(ticked), "70.00");
  EXPECT_EQ(records.Derived("sum", page->View()->Source()), "70.00");
  EXPECT_EQ(records.Derived("selected", page->View()->Source()), "2");
  // C-4 is already invoiced, which leaves three pending lines out of four. For the same reason it
  // cannot be ticked below.
  EXPECT_EQ(records.Derived("pending", page->View()->Source()), "3");
  EXPECT_EQ(page->FootText(), "4 shown \u00B7 2 ticked \u00B7 70.00 net");
  EXPECT_FALSE(records.CanTick(page->View()->List()->Items()[3]));
  // Sums the whole booking, ticked or not: BK-1 has C-1, C-3 and C-4, so 100 - 30 + 55 = 125.00,
  // with C-4 as the line that is not pending.
  EXPECT_EQ(records.Summary(page->View()->List()->Items()[0]),
            "Booking for Acme Imports. 2 pending of 3 lines, 125.00 net.");
  EXPECT_EQ(records.SectionRows(page->View()->List()->Items()[0], {}).size(), 2u);
}

// Checks the text helpers on plain values, without loading a page.
TEST_F(BillingPageTest, TextsOfACharge) {
  Charge charge;
  charge.Qty = base::Decimal::Parse("2.5");
  // A blank unit reads "each", and the rate is padded to two decimals while the quantity is not.
  charge.Unit = "";
  charge.Rate = base::Decimal::Parse("40");
  EXPECT_EQ(BillingPage::Basis(charge), "2.5 each \u00D7 40.00");
  charge.Direction = ChargeDirection::Expense;
  charge.Amount = base::Decimal::Parse("1234.5");
  // An expense is shown in brackets instead of with a minus sign.
  EXPECT_EQ(BillingPage::Amount(charge), "(1,234.50)");
  // The "Rated by" opening is reworded, a blank provenance reads "typed", and other text such as
  // "Unrated: no lane" passes through unchanged.
  charge.Provenance = "Rated by R-17";
  EXPECT_EQ(BillingPage::Provenance(charge), "rated from R-17");
  charge.Provenance = "";
  charge.MovedFrom = "BK-3";
  EXPECT_EQ(BillingPage::Provenance(charge), "typed, from BK-3");
  charge.Provenance = "Unrated: no lane";
  charge.MovedFrom.reset();
  EXPECT_EQ(BillingPage::Provenance(charge), "Unrated: no lane");
  BillingRow row = ALine("C-9", "Q-1", "ORG-1", "5");
  EXPECT_EQ(BillingSource::CellOf(row, "containerLineId"), "\u2014");
  EXPECT_EQ(BillingSource::CellOf(row, "invoiceId"), "\u2014");
  // An unknown column key throws, whereas Pair answers an unknown key with an empty optional.
  EXPECT_THROW(BillingSource::CellOf(row, "wo"), base::ArgumentOutOfRangeException);
  // Matches and Pair work from the row alone, so no page is needed here.
  BillingSource records(nullptr);
  // Finds "PO-ORG-1" although the case differs. A search of blanks alone also matches.
  EXPECT_TRUE(records.Matches(tirsane::Item(row), "po-org"));
  EXPECT_TRUE(records.Matches(tirsane::Item(row), "   "));
  EXPECT_EQ(records.Pair(tirsane::Item(row), {.Label = "Code"}), "DRAY \u00B7 Drayage");
  EXPECT_EQ(records.Pair(tirsane::Item(row), {.Label = "Odd", .Key = "nope"}), std::nullopt);
}

// Follows one raise from the click to the dialog and the reloaded list.
TEST_F(BillingPageTest, RaisingShowsTheOutcomeOnceAndReloads) {
  billing->list.Set({ALine("C-1", "Q-1", "ORG-1", "250.00")});
  auto page = Page();
  tirsane::UiScene scene;
  CommercialPageShots::Attach(scene, page);
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  Tick(*page, "C-1");
  // Holds the answer back so that the second click comes while the first raise is still running.
  // It must start neither another raise nor another task.
  billing->outcome.held = true;
  page->View()->FootActionInvoked.Invoke();
  page->View()->FootActionInvoked.Invoke();
  EXPECT_EQ(billing->raised.size(), 1u);
  ASSERT_EQ(tasks.size(), 1u);
  BillingOutcome outcome;
  outcome.InvoiceId = "INV-1042";
  outcome.Count = 1;
  outcome.Net = base::Decimal::Parse("250");
  outcome.Records = std::make_shared<const std::vector<base::wire::NullableText>>(
      std::vector<base::wire::NullableText>{"Q-1"});
  billing->outcome.pending.front().SetResult(std::optional<BillingOutcome>(outcome));
  ASSERT_EQ(Run(tasks[0]), nullptr);
  EXPECT_EQ(billing->raised[0], std::vector<std::string>{"C-1"});
  ASSERT_NE(page->OutcomeDialog(), nullptr);
  EXPECT_EQ(page->OutcomeDialog()->Title(), "Invoice raised");
  EXPECT_EQ(std::static_pointer_cast<tirsane::TextBlock>(page->OutcomeDialog()->Content())->Text(),
            "INV-1042 raised in Accounting as a draft: 1 charge, net 250.00, from Q-1. Accounting owns it "
            "from here.");
  // One call is the first load and the other is the reload after the raise, which also clears the
  // picked lines.
  EXPECT_EQ(billing->list.calls, 2);
  EXPECT_TRUE(page->Picked().empty());
  EXPECT_EQ(scene.Dialogs().size(), 1u);
  CommercialPageShots::Save(page, "haulvane-billing-raised.png", &scene);
}

// An unreachable install becomes the list's empty message and the task succeeds. Other failures
// pass through to the caller.
TEST_F(BillingPageTest, OnlyTheUnreachableInstallIsCaught) {
  billing->list.failure = Unreachable("No answer from the install.");
  auto page = Page();
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  EXPECT_EQ(page->View()->List()->EmptyMessage(), "No answer from the install.");
  billing->list.failure = NotComposed();
  EXPECT_NE(Run(page->RequeryAsync()), nullptr);
  // The escaped failure did not touch the view, so the earlier message is still there.
  EXPECT_EQ(page->View()->List()->EmptyMessage(), "No answer from the install.");
  // Built by hand because the fixture's Page passes a command port. Without one, GenerateAsync
  // ends without an error and raises nothing.
  auto unconnected = std::make_shared<BillingPage>(billing, nullptr);
  billing->list.failure = nullptr;
  billing->list.Set({ALine("C-1", "Q-1", "ORG-1", "250.00")});
  ASSERT_EQ(Run(unconnected->RequeryAsync()), nullptr);
  ASSERT_EQ(Run(unconnected->GenerateAsync()), nullptr);
  EXPECT_TRUE(billing->raised.empty());
}

// Saves a picture of a varied list; the only check is that the load succeeds.
TEST_F(BillingPageTest, DrawsTheBillingList) {
  std::vector<BillingRow> rows;
  const char* descriptions[] = {"Drayage LGB to ONT", "Chassis split", "Pre-pull",
                                "Fuel surcharge",     "Driver pay",    "Storage 2 days"};
  for (int i = 0; i < 12; ++i) {
    BillingRow row = ALine("C-" + std::to_string(i), "BK-2026-03" + std::to_string(10 + i / 3),
                           i % 4 == 3 ? "ORG-2" : "ORG-1", i % 6 == 4 ? "310.00" : "125.50",
                           i % 6 == 4 ? ChargeDirection::Expense : ChargeDirection::Income,
                           i % 5 == 2 ? ChargeState::Invoiced : ChargeState::Pending);
    row.Charge->Description = descriptions[i % 6];
    row.Charge->Qty = base::Decimal(1 + i % 3);
    if (i % 5 == 2) row.Charge->InvoiceId = "INV-10" + std::to_string(30 + i);
    rows.push_back(row);
  }
  billing->list.Set(rows);
  auto page = Page();
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  // C-0 and C-1 are both pending income for ORG-1, so the picture shows ticks that can go on one
  // invoice.
  Tick(*page, "C-0");
  Tick(*page, "C-1");
  page->View()->List()->SetSelectedItem(page->View()->List()->Items()[1]);
  CommercialPageShots::Save(page, "haulvane-billing.png");
}

}  // namespace
}  // namespace haulvane_commercial_test
