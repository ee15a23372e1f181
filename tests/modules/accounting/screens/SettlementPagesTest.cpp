/*
 * Checks the pages for received payments, sent payments and offsets against one fake settlement
 * port. A test fills the fake, makes a page, runs RequeryAsync on the dispatcher and then reads
 * the list, the foot text and the detail frame. Selecting a row fills the frame, which
 * BladeReading turns into plain values. Actions are invoked on the frame directly, so the tests
 * also show what a page does when a disabled action reaches it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "markup/frames/MainViewFrame.h"
#include "modules/accounting/screens/BladeReading.h"
#include "modules/accounting/screens/MoneyScreenFakes.h"
#include "modules/accounting/screens/settlement/OffsetsPage.h"
#include "modules/accounting/screens/settlement/ReceivePaymentsPage.h"
#include "modules/accounting/screens/settlement/SendPaymentsPage.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/DataGridColumn.h"
#include "tirsane/data/FilterStrip.h"
#include "tirsane/data/FootStrip.h"

namespace accounting_screens_test {
namespace {

using tirsane::gfx::Rect;

// Sets just the document and the amount, which the pages need to count settled documents and to
// add up what was allocated.
Allocation Allocated(std::string document, const char* amount) {
  Allocation allocation;
  allocation.DocumentId = std::move(document);
  allocation.Amount = Dec(amount);
  return allocation;
}

// Serves receipts and payments alike, because both types have the fields assigned here. The date
// is fixed at 12 March 2026, and a row is neither allocated nor reversed unless the test says so.
template <class Row>
Row Money(std::string id, std::string organization, const char* amount,
          std::vector<Allocation> allocations = {}, bool reversed = false) {
  Row row;
  row.Id = std::move(id);
  row.OrganizationId = std::move(organization);
  row.Amount = Dec(amount);
  row.BankAccountCode = "1-1100";
  row.At = base::DateOnly(2026, 3, 12);
  row.Allocations = ListOf(std::move(allocations));
  row.IsReversed = reversed;
  return row;
}

// The two balances are independent. What can be offset is the smaller one, so a payable of 0 makes
// a pair that has nothing to offset.
OffsettablePair Pair(std::string id, std::string name, const char* receivable, const char* payable) {
  OffsettablePair pair;
  pair.OrganizationId = std::move(id);
  pair.Name = std::move(name);
  pair.Receivable = Dec(receivable);
  pair.Payable = Dec(payable);
  return pair;
}

// Selects the item held by the list itself and not a copy. An index past the end throws from at(),
// so a list that came back too short fails here.
template <class Page>
void Select(Page& page, std::size_t index) {
  page.List()->SetSelectedItem(page.List()->Items().at(index));
}

// Reads a row through the selectors of its columns, in column order. A column without a value
// becomes an empty text.
template <class Page>
std::vector<std::string> Cells(const Page& page, std::size_t index) {
  std::vector<std::string> cells;
  for (const auto& column : page.List()->Columns())
    cells.push_back(column->ValueSelector(page.List()->Items().at(index)).value_or(""));
  return cells;
}

class SettlementPagesTest : public ::testing::Test {
 protected:
  // The port may be null, which makes a page without a data source. The page is wired to the
  // dispatcher before any query starts.
  template <class Page>
  std::shared_ptr<Page> Make(std::shared_ptr<ISettlementQueries> port) {
    auto page = std::make_shared<Page>(std::move(port));
    page->SetDispatcher(dispatcher);
    tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, 1200, 760));
    return page;
  }
  // A null result means that the task ended without an exception, which is why the tests compare
  // it with nullptr.
  std::exception_ptr Run(const base::Task<>& task) { return RunOn(*dispatcher, task); }

  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  std::shared_ptr<FakeSettlement> settlement = std::make_shared<FakeSettlement>();
};

// Reversed receipts stay in the count but not in the sum: 250 and a reversed 90 give two receipts
// and 250.00 received.
TEST_F(SettlementPagesTest, ReceiptsCountEveryRowAndSumWhatWasNotReversed) {
  settlement->receipts = {Money<Receipt>("RC-1", "O-1", "250")};
  auto page = Make<ReceivePaymentsPage>(settlement);
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  EXPECT_EQ(page->CountText(), "1 receipt");
  EXPECT_EQ(page->Foot()->Text(), "1 receipt \u00B7 250.00 received");

  // Three allocations name two different documents, INV-1 twice. The last cell must therefore read
  // 2, as documents are counted and not allocations.
  settlement->receipts.push_back(
      Money<Receipt>("RC-2", "O-2", "90",
                     {Allocated("INV-1", "10"), Allocated("INV-2", "20"), Allocated("INV-1", "30")}, true));
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  EXPECT_EQ(page->CountText(), "2 receipts");
  EXPECT_EQ(page->Foot()->Text(), "2 receipts \u00B7 250.00 received");
  EXPECT_EQ(Cells(*page, 1), (std::vector<std::string>{"RC-2", "O-2", "12 Mar", "90.00", "2"}));
}

// The receipt is reversed in the fake between two queries, and the row is not selected again. The
// frame must still show RC-1, now with the reversed state. Before that, 250 less the allocated 200
// leaves 50.00 on account.
TEST_F(SettlementPagesTest, AReversedReceiptCannotBeReversedAgainAndKeepsItsSelection) {
  settlement->receipts = {Money<Receipt>("RC-1", "O-1", "250", {Allocated("INV-1", "200")})};
  auto page = Make<ReceivePaymentsPage>(settlement);
  std::vector<std::string> reversed;
  auto s = page->ReverseRequested.SubscribeScoped([&](const Receipt& r) { reversed.push_back(*r.Id); });
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  Select(*page, 0);
  BladeReading before(*page->Frame());
  EXPECT_EQ(before.badge, "");
  EXPECT_EQ(before.facts, (std::vector<std::pair<std::string, std::string>>{{"Payer", "O-1"},
                                                                            {"Received", "12 Mar 2026"},
                                                                            {"Bank account", "1-1100"},
                                                                            {"Amount", "250.00"},
                                                                            {"Allocated", "200.00"},
                                                                            {"On account", "50.00"}}));
  page->Frame()->ActionInvoked.Invoke("reverse");
  EXPECT_EQ(reversed, std::vector<std::string>{"RC-1"});

  settlement->receipts[0].IsReversed = true;
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  BladeReading after(*page->Frame());
  EXPECT_EQ(after.title, "RC-1");
  EXPECT_EQ(after.badge, "Reversed");
  EXPECT_EQ(after.noticeTitle, "Reversed");
  EXPECT_EQ(after.noticeText, "This receipt was reversed. Everything it settled is open again.");
  ASSERT_EQ(after.actions.size(), 1u);
  EXPECT_EQ(after.actions[0],
            (BladeReading::Action{"reverse", "Reverse", false,
                                  "Already reversed \u2014 a reversal cannot itself be reversed."}));
  // Raises the action although it is shown as disabled. The page has to turn it down itself, so
  // the number of reversals stays at one.
  page->Frame()->ActionInvoked.Invoke("reverse");
  EXPECT_EQ(reversed.size(), 1u);
  EXPECT_EQ(page->Foot()->Text(), "1 receipt \u00B7 0.00 received");
}

// Sent payments share the layout of receipts but use their own words. The foot also groups
// thousands, so 1200.5 reads 1,200.50.
TEST_F(SettlementPagesTest, PaymentsSpeakOfPayeesBillsAndMoneySent) {
  settlement->payments = {Money<Payment>("PY-1", "O-9", "1200.5", {Allocated("BILL-1", "1200.5")})};
  auto page = Make<SendPaymentsPage>(settlement);
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  EXPECT_EQ(page->Foot()->Text(), "1 payment \u00B7 1,200.50 sent");
  EXPECT_EQ(page->List()->Columns()[4]->Header, "Bills");
  Select(*page, 0);
  EXPECT_EQ(BladeReading(*page->Frame()).facts[0], (std::pair<std::string, std::string>{"Payee", "O-9"}));
}

// The port receives the search text as typed, spaces included, while the message for an empty
// result quotes it trimmed.
TEST_F(SettlementPagesTest, ASearchWithoutHitsSaysSoAndNoPortReadsNothing) {
  auto page = Make<ReceivePaymentsPage>(settlement);
  page->Filters()->Search()->SetText("  acme ");
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  EXPECT_EQ(settlement->queries, std::vector<std::string>{"  acme "});
  EXPECT_EQ(page->List()->EmptyMessage().value_or(""), "No receipts match \u201Cacme\u201D.");
  EXPECT_EQ(page->CountText(), "0 receipts");

  // Without a port the query must already be complete when it returns. No dispatcher runs here, so
  // a task that still waited for one would fail the check.
  auto offline = Make<OffsetsPage>(nullptr);
  const base::Task<> requery = offline->RequeryAsync();
  EXPECT_TRUE(requery.IsCompleted());
  EXPECT_TRUE(offline->List()->Items().empty());
  EXPECT_TRUE(Make<SendPaymentsPage>(nullptr)->RequeryAsync().IsCompleted());
}

// The first pair can offset min(500, 0) = 0 and the second min(300, 120.5) = 120.50. Both count as
// organizations holding both roles, and the sum is 120.50.
TEST_F(SettlementPagesTest, APairThatCannotOffsetOffersNothingToCompose) {
  settlement->pairs = {Pair("O-1", "Acme Freight", "500", "0"), Pair("O-2", "Birch Ports", "300", "120.5")};
  auto page = Make<OffsetsPage>(settlement);
  int composed = 0;
  auto s = page->ComposeRequested.SubscribeScoped([&] { ++composed; });
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  EXPECT_EQ(page->Foot()->Text(), "2 organizations hold both roles \u00B7 120.50 offsettable");
  EXPECT_EQ(Cells(*page, 1), (std::vector<std::string>{"Birch Ports", "300.00", "120.50", "120.50"}));
  Select(*page, 0);
  BladeReading cannot(*page->Frame());
  EXPECT_EQ(cannot.badge, "Nothing to offset");
  ASSERT_EQ(cannot.actions.size(), 1u);
  EXPECT_FALSE(cannot.actions[0].Enabled);
  // The rule on the disabled action must be the page's own refusal. The fallback text makes a
  // missing refusal differ from the rule, so the check cannot pass by accident.
  EXPECT_EQ(cannot.actions[0].Rule, page->CurrentRefusal().value_or("<none>"));
  EXPECT_FALSE(cannot.actions[0].Rule.empty());
  // The frame passes the action on although it is disabled, and the page must still raise no
  // event. With the second pair the same call raises one.
  page->Frame()->ActionInvoked.Invoke("compose");
  EXPECT_EQ(composed, 0);
  Select(*page, 1);
  EXPECT_TRUE(BladeReading(*page->Frame()).actions.at(0).Enabled);
  page->Frame()->ActionInvoked.Invoke("compose");
  EXPECT_EQ(composed, 1);
}

// Receipt 3 is both reversed and selected, so the first picture includes the reversed detail. The
// pairs cover a smaller payable, a zero payable and a smaller receivable.
TEST_F(SettlementPagesTest, DrawsTheReceiptsAndTheOffsets) {
  const char* payers[] = {"Acme Freight", "Birch Ports", "Cedar Lines", "Delta Haul", "Elm Storage"};
  for (int i = 0; i < 8; ++i)
    settlement->receipts.push_back(Money<Receipt>("RC-10" + std::to_string(i), payers[i % 5],
                                                  i % 2 ? "1250.00" : "318.40",
                                                  {Allocated("INV-20" + std::to_string(i), "300")}, i == 3));
  settlement->pairs = {Pair("O-1", "Acme Freight", "4200", "1350.75"), Pair("O-2", "Birch Ports", "800", "0"),
                       Pair("O-3", "Cedar Lines", "95.5", "410")};
  auto receipts = Make<ReceivePaymentsPage>(settlement);
  ASSERT_EQ(Run(receipts->RequeryAsync()), nullptr);
  Select(*receipts, 3);
  SavePage(receipts, "accounting-receive-payments.png");
  auto offsets = Make<OffsetsPage>(settlement);
  ASSERT_EQ(Run(offsets->RequeryAsync()), nullptr);
  Select(*offsets, 0);
  SavePage(offsets, "accounting-offsets.png");
  EXPECT_EQ(BladeReading(*offsets->Frame()).title, "Acme Freight");
}

}  // namespace
}  // namespace accounting_screens_test
