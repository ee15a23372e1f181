/*
 * Tests the invoice list page: its roster and totals band, the blade for the selected row, and the
 * single and bulk actions. A test fills the fake store, builds the page, runs RequeryAsync to load
 * the roster, and then selects or ticks rows and raises the actions' events. Tasks started that
 * way gather in the fixture, where Settle runs them to the end; the store's call log and the
 * host's questions and notices then show what happened. Rows are addressed by their index in the
 * list, so they can be used only after the requery.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "markup/frames/MainViewFrame.h"
#include "modules/accounting/contracts/documents/InvoiceRules.h"
#include "modules/accounting/screens/BladeReading.h"
#include "modules/accounting/screens/MoneyScreenFakes.h"
#include "modules/accounting/screens/documents/InvoicesPage.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/FilterStrip.h"
#include "tirsane/data/FootStrip.h"

namespace accounting_screens_test {
namespace {

using tirsane::gfx::Rect;

// The page gets this date instead of the clock, so results do not change with the day of the run.
const base::DateOnly ListToday(2026, 3, 15);

class InvoicesPageTest : public ::testing::Test {
 protected:
  std::shared_ptr<InvoicesPage> Page() {
    auto page = std::make_shared<InvoicesPage>(store, store, host, ListToday);
    page->SetDispatcher(dispatcher);
    tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, 1200, 760));
    // Collects the tasks behind selections and actions, whose events return nothing a test could
    // wait for.
    work.push_back(
        page->Working.SubscribeScoped([this](const base::Task<>& task) { tasks.push_back(task); }));
    work.push_back(page->Deleted.SubscribeScoped([this] { ++deleted; }));
    return page;
  }
  std::exception_ptr Run(const base::Task<>& task) { return RunOn(*dispatcher, task); }
  void Settle() {
    // The size is read again on each turn, so tasks that start while an earlier one runs are run
    // too. The list is not cleared, so a later call passes over finished tasks again. A failed
    // ASSERT here leaves this helper but not the test that called it.
    for (std::size_t i = 0; i < tasks.size(); ++i) ASSERT_EQ(Run(tasks[i]), nullptr);
  }
  void Select(InvoicesPage& page, std::size_t index) {
    page.List()->SetSelectedItem(page.List()->Items().at(index));
  }
  void Tick(InvoicesPage& page, std::initializer_list<std::size_t> rows) {
    for (std::size_t row : rows) page.List()->SetTicked(page.List()->Items().at(row), true);
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& notice : host->notices) texts.push_back(notice.Text);
    return texts;
  }

  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  std::shared_ptr<FakeInvoices> store = std::make_shared<FakeInvoices>();
  std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>();
  std::vector<base::Task<>> tasks;
  int deleted = 0;
  // Destroyed before the other members, because it is declared last; the handlers write to tasks
  // and deleted.
  std::vector<base::EventSubscription> work;
};

TEST_F(InvoicesPageTest, TheBandShowsTheTotalsUntilRowsAreTicked) {
  store->roster = {Invoice("INV-1", InvoiceStatus::Draft, "500", "500"),
                   Invoice("INV-2", InvoiceStatus::Sent, "400", "250.25"),
                   Invoice("INV-3", InvoiceStatus::Sent, "300", "300")};
  // These totals differ from the sum of the rows, 500 + 250.25 + 300 = 1050.25, so the band's
  // 1,200.00 must come from the store.
  store->totals = InvoiceTotals{.Outstanding = Dec("1200"), .OverdueCount = 2, .OverdueValue = Dec("300")};
  auto page = Page();
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  EXPECT_EQ(page->CountText(), "3 invoices");
  EXPECT_EQ(page->Foot()->Text(), "1,200.00 outstanding \u00B7 2 overdue (300.00)");
  Tick(*page, {1, 2});
  EXPECT_EQ(page->Ticked(), (std::set<std::string>{"INV-2", "INV-3"}));
  // With ticks the band adds up what is still outstanding on those rows, 250.25 + 300 = 550.25,
  // and not their full amounts of 400 and 300.
  EXPECT_EQ(page->Foot()->Text(), "2 selected \u00B7 550.25 outstanding");
  EXPECT_EQ(page->Foot()->CountText(), "2 selected \u00B7 550.25 outstanding");
  page->List()->ClearTicks();
  EXPECT_EQ(page->Foot()->Text(), "1,200.00 outstanding \u00B7 2 overdue (300.00)");
}

TEST_F(InvoicesPageTest, TheBladeOffersWhatTheRulesAllowAndReadsTheLinesOnce) {
  store->roster = {Invoice("INV-2", InvoiceStatus::Sent, "400", "400"),
                   Invoice("INV-3", InvoiceStatus::Paid, "300", "0")};
  store->details["INV-2"] = InvoiceDetail{
      .Summary = store->roster[0],
      .Lines = ListOf<DocumentLine>({LineOf("L1", "Haulage Rotterdam", "2", "150", "FRT-001-STD"),
                                     LineOf("L2", "Waiting", "1.5", "66.666")})};
  store->holdOpens = true;
  auto page = Page();
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  // Selecting the row starts the reading of its lines. Until the held answer comes, the section
  // shows a note and no rows.
  Select(*page, 0);
  EXPECT_EQ(BladeReading(*page->Frame()).actions[2].Label, "Resend");
  auto sections = page->Sections(store->roster[0]);
  EXPECT_EQ(sections[0].EmptyNote, "Reading the lines\u2026");
  EXPECT_TRUE(sections[0].Rows.empty());
  store->heldOpens.front().SetResult(store->details["INV-2"]);
  Settle();
  sections = page->Sections(store->roster[0]);
  ASSERT_EQ(sections[0].Rows.size(), 2u);
  // A row joins the description with the charge code where there is one and ends with the amount,
  // 2 * 150 = 300.00.
  EXPECT_EQ(sections[0].Rows[0],
            (std::vector<std::string>{"Haulage Rotterdam \u00B7 FRT-001-STD", "2", "300.00"}));
  // 1.5 * 66.666 = 99.999, which is rounded to 100.00.
  EXPECT_EQ(sections[0].Rows[1], (std::vector<std::string>{"Waiting", "1.5", "100.00"}));
  EXPECT_EQ(sections[1].Pairs[1].Label, "Paid");
  // Paid is the full amount less what is outstanding, 400 - 400 = 0, and is marked as derived.
  EXPECT_EQ(sections[1].Pairs[1].Value, "0.00");
  EXPECT_TRUE(sections[1].Pairs[1].Derived);
  EXPECT_EQ(store->calls.size(), 2u);  // the roster, one open

  Select(*page, 1);
  BladeReading paid(*page->Frame());
  const InvoiceSummary& paidInvoice = store->roster[1];
  // Indexes 1, 3 and 4 are recording a payment, voiding and deleting. Each is disabled with the
  // reason taken from InvoiceRules, so a change of wording there needs no change here.
  for (std::size_t i : {1u, 3u, 4u}) EXPECT_FALSE(paid.actions[i].Enabled) << paid.actions[i].Name;
  EXPECT_EQ(paid.actions[1].Rule, InvoiceRules::RecordPaymentState(&paidInvoice).Why.value_or(""));
  EXPECT_EQ(paid.actions[3].Rule, InvoiceRules::VoidState(paidInvoice).Why.value_or(""));
  EXPECT_EQ(paid.actions[4].Rule, InvoiceRules::DeleteState(paidInvoice).Why.value_or(""));
  EXPECT_TRUE(page->FirstRuleNote().has_value());
  // The event is raised although the action is disabled, so the page itself has to check the rule
  // before it calls the store.
  page->Frame()->ActionInvoked.Invoke("void");
  EXPECT_EQ(store->calls.size(), 3u);  // the paid invoice's open, and no void
}

TEST_F(InvoicesPageTest, AnEmptySegmentSaysWhatItFilters) {
  auto page = Page();
  // Index 3 is the overdue segment. It goes into the roster request and also decides the message
  // of an empty list.
  page->Filters()->Segments()->SetSelectedIndex(3);
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  EXPECT_EQ(store->calls[0], "roster 3 ");
  EXPECT_EQ(page->List()->EmptyMessage().value_or(""), "No overdue invoices.");
  EXPECT_EQ(page->Foot()->Text(), "");
}

TEST_F(InvoicesPageTest, DeletingTickedDraftsReportsTheRefusalsAndClearsTheTicks) {
  store->roster = {Invoice("INV-1", InvoiceStatus::Draft, "1", "1"),
                   Invoice("INV-2", InvoiceStatus::Draft, "2", "2"),
                   Invoice("INV-3", InvoiceStatus::Draft, "3", "3")};
  store->deleteRefusals["INV-2"] = "It is on a pay run.";
  auto page = Page();
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  Tick(*page, {0, 1, 2});
  // One question covers the whole batch, the notice lists only the draft that was refused, and
  // Deleted is raised once, not once per invoice. The ticks go even though one draft was refused.
  page->Foot()->BulkInvoked.Invoke("delete", page->List()->TickedItems());
  Settle();
  ASSERT_EQ(host->questions.size(), 1u);
  EXPECT_EQ(host->questions[0].Title, "Delete 3 drafts?");
  EXPECT_EQ(Texts(), std::vector<std::string>{"Not deleted \u2014 INV-2: It is on a pay run."});
  EXPECT_EQ(host->notices[0].Severity, 2);
  EXPECT_TRUE(page->List()->TickedItems().empty());
  EXPECT_EQ(deleted, 1);

  // One ticked row names itself; a declined question deletes nothing.
  host->answer = false;
  Tick(*page, {0});
  page->Foot()->BulkInvoked.Invoke("delete", page->List()->TickedItems());
  Settle();
  EXPECT_EQ(host->questions[1].Title, "Delete INV-1?");
  EXPECT_EQ(store->calls.size(), 4u);
  // Still the one report from the first batch.
  EXPECT_EQ(deleted, 1);
}

TEST_F(InvoicesPageTest, ADeleteRunningStartsNoSecond) {
  store->roster = {Invoice("INV-1", InvoiceStatus::Draft, "1", "1")};
  store->holdDeletes = true;
  auto page = Page();
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  Select(*page, 0);
  page->Frame()->ActionInvoked.Invoke("delete");
  // The first delete is still waiting for its answer, so neither this repeat nor the bulk command
  // below may ask a second question.
  page->Frame()->ActionInvoked.Invoke("delete");
  Tick(*page, {0});
  page->Foot()->BulkInvoked.Invoke("delete", page->List()->TickedItems());
  EXPECT_EQ(host->questions.size(), 1u);
  // The answer arrives on another thread: the notice waits for the frame thread.
  std::thread([&] { store->heldDeletes.front().SetResult(std::nullopt); }).join();
  Settle();
  EXPECT_EQ(Texts(), std::vector<std::string>{"INV-1 deleted."});
  EXPECT_EQ(host->notices[0].Thread, std::this_thread::get_id());
  EXPECT_EQ(deleted, 1);
  // The flag has to fall once the delete is done, or later deletes would be turned away.
  EXPECT_FALSE(page->IsDeleting());
}

TEST_F(InvoicesPageTest, BulkSendReportsWhatWentAndWhatDidNot) {
  store->roster = {Invoice("INV-2", InvoiceStatus::Draft, "1", "1"),
                   Invoice("INV-1", InvoiceStatus::Draft, "2", "2")};
  auto page = Page();
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  // Nothing is ticked, so the send ends without a notice or a call to the store; the one logged
  // call is the roster.
  ASSERT_EQ(Run(page->SendTickedAsync()), nullptr);
  EXPECT_EQ(store->calls.size(), 1u);
  EXPECT_TRUE(host->notices.empty());

  Tick(*page, {0, 1});
  store->bulkResult = InvoiceBulkSendResult{
      .Sent = std::make_shared<std::vector<base::wire::NullableText>>(),
      .Refused = ListOf<InvoiceSendRefusal>(
          {{.Number = "INV-1", .Why = "No address."}, {.Number = "INV-2", .Why = "Customer archived."}})};
  ASSERT_EQ(Run(page->SendTickedAsync()), nullptr);
  // The numbers go out sorted, as in the std::set that Ticked returns, and not in list order,
  // where INV-2 comes first.
  EXPECT_EQ(store->calls[1], "sendEach INV-1 INV-2");
  EXPECT_EQ(Texts().back(),
            "0 invoices sent; 2 not sent \u2014 INV-1: No address.; INV-2: Customer archived.");
  // The roster is read again even though no invoice went out.
  EXPECT_EQ(store->calls.back(), "roster 0 ");

  store->bulkResult =
      InvoiceBulkSendResult{.Sent = std::make_shared<std::vector<base::wire::NullableText>>(1, "INV-1"),
                            .Refused = ListOf<InvoiceSendRefusal>({})};
  // The rows are not ticked again before this call, so the ticks have outlasted the first send and
  // its requery.
  ASSERT_EQ(Run(page->SendTickedAsync()), nullptr);
  EXPECT_EQ(Texts().back(), "1 invoice sent.");
  // Full success carries severity 1, where the refusals in the other tests carry 2.
  EXPECT_EQ(host->notices.back().Severity, 1);
}

TEST_F(InvoicesPageTest, SingleActionsNotifyWithoutRequerying) {
  store->roster = {Invoice("INV-2", InvoiceStatus::Sent, "400", "120")};
  // A copy, so the row in the list stays Sent while the detail says Paid. Sending and voiding
  // therefore remain allowed after the payment.
  InvoiceSummary settled = store->roster[0];
  settled.Status = InvoiceStatus::Paid;
  store->details["INV-2"] = InvoiceDetail{.Summary = settled, .Lines = ListOf<DocumentLine>({})};
  store->voidResult =
      InvoiceVoidResult{.Invoice = std::nullopt, .Refusal = "A paid invoice cannot be voided."};
  store->delivery = DeliveryOutcome{.Accepted = false, .Detail = "Mailbox full."};
  auto page = Page();
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  Select(*page, 0);
  for (const char* action : {"recordPayment", "send", "void"}) page->Frame()->ActionInvoked.Invoke(action);
  Settle();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"INV-2 marked Paid.", "INV-2 was not sent: Mailbox full.",
                                               "A paid invoice cannot be voided."}));
  EXPECT_EQ(host->questions.at(0).Title, "Void this invoice?");
  // The payment is for the outstanding 120 and not the full 400. The roster appears once, so none
  // of the actions reloaded the list.
  EXPECT_EQ(store->calls, (std::vector<std::string>{"roster 0 ", "open INV-2", "pay INV-2 120", "send INV-2",
                                                    "void INV-2"}));
}

TEST_F(InvoicesPageTest, DrawsThirtyInvoicesWithTwoTickedAndTheLines) {
  const InvoiceStatus statuses[] = {InvoiceStatus::Draft, InvoiceStatus::Sent, InvoiceStatus::Paid,
                                    InvoiceStatus::Sent};
  for (int i = 0; i < 30; ++i) {
    // Numbers run from INV-1010 to INV-1039. Every fourth invoice, starting at i = 2, is Paid and
    // so has nothing outstanding.
    InvoiceSummary invoice =
        Invoice("INV-10" + std::to_string(10 + i), statuses[i % 4], i % 3 ? "1840.00" : "612.50",
                i % 4 == 2 ? "0" : (i % 3 ? "1840.00" : "612.50"), i % 2 ? "O-1" : "O-2");
    // Days stop at 27, so each date also exists in February.
    invoice.Issued = base::DateOnly(2026, 1 + i % 3, 1 + i % 27);
    invoice.Due = invoice.Issued.AddDays(30);
    store->roster.push_back(invoice);
  }
  store->totals =
      InvoiceTotals{.Outstanding = Dec("38417.50"), .OverdueCount = 7, .OverdueValue = Dec("9815.00")};
  // Belongs to row 1, which is selected below; its lines give 1450 + 2.5 * 96 + 150 = 1840, the
  // amount of that row.
  store->details["INV-1011"] = InvoiceDetail{
      .Summary = store->roster[1],
      .Lines =
          ListOf<DocumentLine>({LineOf("L1", "Haulage Rotterdam \u2013 Venlo", "1", "1450", "FRT-001-STD"),
                                LineOf("L2", "Waiting time", "2.5", "96", "WAI-002-HR"),
                                LineOf("L3", "Fuel surcharge", "1", "150")})};
  auto page = Page();
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  Select(*page, 1);
  // Both rows are drafts, because the statuses repeat every four.
  Tick(*page, {0, 4});
  Settle();
  SavePage(page, "accounting-invoices.png");
  // Lines read for the blade are kept under the invoice's number.
  EXPECT_EQ(page->LinesCache().at("INV-1011").size(), 3u);
}

}  // namespace
}  // namespace accounting_screens_test
