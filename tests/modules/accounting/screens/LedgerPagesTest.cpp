/*
 * Exercises the chart of accounts page and the journal page against in-memory fakes and reads the
 * results back through the pages' public parts. The fixture holds one dispatcher and one set of
 * fakes; a test fills a fake, builds a page on it, runs RequeryAsync on the dispatcher and then
 * compares what the page shows. Selecting an account or entry fills the page's frame, which
 * BladeReading turns into plain values. The requery has to finish before a selection, because the
 * rows come from it. Work that the chart starts from a blade action is gathered through its
 * Working event and finished by Settle.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "markup/frames/MainViewFrame.h"
#include "modules/accounting/screens/BladeReading.h"
#include "modules/accounting/screens/BookFakes.h"
#include "modules/accounting/screens/ledger/ChartOfAccountsPage.h"
#include "modules/accounting/screens/ledger/JournalPage.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/FilterStrip.h"
#include "tirsane/data/FootStrip.h"
#include "tirsane/data/TreeNode.h"
#include "tirsane/data/TreeView.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"

namespace accounting_screens_test {
namespace {

using tirsane::gfx::Rect;
using Action = BladeReading::Action;
using Facts = std::vector<std::pair<std::string, std::string>>;

// Every node gets the kind Asset, whatever its name says. The entry count decides whether the
// blade lets the account be deleted. The parent argument only fills ParentCode; the nesting itself
// comes from children, so a child passed without a parent code still sits under its node.
std::shared_ptr<AccountTreeNode> Node(std::string code, std::string name, const char* balance,
                                      std::vector<std::shared_ptr<AccountTreeNode>> children = {},
                                      std::int32_t entries = 0,
                                      std::optional<std::string> parent = std::nullopt) {
  Account account{.Code = std::move(code),
                  .Name = std::move(name),
                  .Kind = AccountKind::Asset,
                  .ParentCode = std::move(parent),
                  .Balance = Money(balance),
                  .EntryCount = entries};
  return std::make_shared<AccountTreeNode>(account, std::make_shared<AccountTreeNodes>(std::move(children)));
}

// Wraps the top-level nodes in the list type that accounts->tree and the held reads take.
// Forest({}) stands for a chart with no accounts.
base::wire::List<std::shared_ptr<AccountTreeNode>> Forest(
    std::vector<std::shared_ptr<AccountTreeNode>> roots) {
  return base::wire::MakeList(std::move(roots));
}

// GoogleTest builds a new fixture for each test, so what the fakes record in one test is not there
// in the next.
class LedgerPagesTest : public ::testing::Test {
 protected:
  // The same fake is passed twice because it serves the page both for reading and for changing
  // accounts.
  std::shared_ptr<ChartOfAccountsPage> Chart() {
    auto page = std::make_shared<ChartOfAccountsPage>(accounts, accounts, host);
    page->SetDispatcher(dispatcher);
    tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, 1200, 760));
    // Keeps each task the page announces so that Settle can finish it. The subscription is stored
    // in work because it has to outlive this call.
    work.push_back(
        page->Working.SubscribeScoped([this](const base::Task<>& task) { tasks.push_back(task); }));
    return page;
  }
  // Unlike Chart, this gathers no tasks, so Settle has nothing to wait for from a journal page.
  std::shared_ptr<JournalPage> Journal() {
    auto page = std::make_shared<JournalPage>(journal, host);
    page->SetDispatcher(dispatcher);
    tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, 1200, 760));
    return page;
  }
  // The tree's ids are the account codes, so a code is enough to select a node.
  static void SelectCode(ChartOfAccountsPage& page, const std::string& code) {
    page.Tree()->SetSelectedId(code);
  }
  // Selects the grid's own item, not a copy made by the test. An unknown id matches nothing and
  // leaves the selection as it was, so a misspelt id shows only in later expectations.
  static void SelectEntry(JournalPage& page, const std::string& id) {
    for (const auto& item : page.List()->Items())
      if (item.As<JournalEntry>()->Id == id) page.List()->SetSelectedItem(item);
  }
  // Call this after the blade actions and before reading what the fakes recorded.
  void Settle() { SettleAll(*dispatcher, tasks); }

  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  std::shared_ptr<FakeAccounts> accounts = std::make_shared<FakeAccounts>();
  std::shared_ptr<FakeJournal> journal = std::make_shared<FakeJournal>();
  std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>();
  std::vector<base::Task<>> tasks;
  // Declared after tasks, so it is destroyed first: the handlers it keeps alive append to tasks.
  std::vector<base::EventSubscription> work;
};

// Two roots with two children under the first make four accounts, so the count has to take in the
// children and not only the roots.
TEST_F(LedgerPagesTest, TheChartCountsEveryLevelAndBuildsTheTreeAsTheStoreNestsIt) {
  accounts->tree = Forest(
      {Node("A", "Assets", "10", {Node("A1", "Cash", "0", {}, 0, "A"), Node("A2", "Bank", "10", {}, 3, "A")}),
       Node("B", "Liabilities", "-5.5")});
  auto page = Chart();
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  EXPECT_EQ(page->CountText(), "4 accounts");
  EXPECT_EQ(page->Foot()->Text(), "4 accounts");
  const auto& roots = page->Tree()->Nodes();
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(roots[0]->Text(), "Assets");
  EXPECT_TRUE(roots[0]->IsExpanded());
  ASSERT_EQ(roots[0]->Children().size(), 2u);
  EXPECT_EQ(roots[0]->Children()[0]->Text(), "Cash");
  EXPECT_EQ(roots[0]->Children()[0]->Badge(), std::nullopt);  // a zero balance has no side text
  // Badges are written with two decimals, so -5.5 reads -5.50.
  EXPECT_EQ(roots[1]->Badge(), "-5.50");
  EXPECT_EQ(ChartOfAccountsPage::Plural(1), "1 account");
  EXPECT_THROW(page->Show(nullptr), base::ArgumentNullException);
  EXPECT_THROW(ChartOfAccountsPage(accounts, nullptr, host), base::ArgumentNullException);

  SelectCode(*page, "A1");
  BladeReading cash(*page->Frame());
  EXPECT_EQ(cash.title, "A1");
  // Facts are compared in order, so moving a row in the blade fails here too. The zero balance
  // that gives no badge in the tree is still spelled out as 0.00.
  EXPECT_EQ(cash.facts, (Facts{{"Name", "Cash"},
                               {"Kind", "Asset"},
                               {"Parent", "A"},
                               {"Balance", "0.00"},
                               {"Entries", "0"},
                               {"Status", "Active"}}));
  SelectCode(*page, "A2");
  // Three entries post to A2, so Delete stays visible but is disabled with its reason, while
  // Archive remains open.
  EXPECT_EQ(
      BladeReading(*page->Frame()).actions,
      (std::vector<Action>{{"delete", "Delete", false, "3 entries post to this account. Archive it instead."},
                           {"archive", "Archive", true, ""}}));
  SelectCode(*page, "B");
  // B has no parent, and the blade shows a dash for it instead of dropping the row; index 2 relies
  // on that.
  EXPECT_EQ(BladeReading(*page->Frame()).facts[2], (std::pair<std::string, std::string>{"Parent", "\u2014"}));
}

TEST_F(LedgerPagesTest, TheChartShowsOnlyTheLatestSearchWhateverOrderTheReadsEndIn) {
  // While held is on, each tree read waits for its own source in heldTrees, in the order the reads
  // were started.
  accounts->held = true;
  auto page = Chart();
  int changes = 0;
  // Typing raises FilterChanged but starts no read. The requeries are called by the test itself,
  // so heldTrees[0] and heldTrees[1] belong to older and newer below.
  auto counting = page->FilterChanged.SubscribeScoped([&] { ++changes; });
  page->Filters()->Search()->SetText("ca");
  page->Filters()->Search()->SetText("cas");
  EXPECT_EQ(changes, 2);  // every keystroke asks again
  auto older = page->RequeryAsync();
  auto newer = page->RequeryAsync();
  // The newer read ends first with one account, then the older one ends with two. If the late
  // answer were shown, the count would read 2 accounts.
  accounts->heldTrees[1].SetResult(Forest({Node("A1", "Cash", "0")}));
  ASSERT_EQ(RunOn(*dispatcher, newer), nullptr);
  accounts->heldTrees[0].SetResult(Forest({Node("A1", "Cash", "0"), Node("A9", "Car park", "0")}));
  ASSERT_EQ(RunOn(*dispatcher, older), nullptr);
  EXPECT_EQ(page->CountText(), "1 account");
  // No segment has been picked yet, so this also fixes Active as the filter the page starts with.
  EXPECT_EQ(accounts->treeCalls.back(),
            (std::pair<AccountFilter, std::string>{AccountFilter::Active, "cas"}));
  // From here reads answer at once with an empty tree. While a search is typed the message quotes
  // it; with the box empty it depends on the segment, index 1 inviting a first account and index 2
  // speaking of archived ones.
  accounts->held = false;
  accounts->tree = Forest({});
  page->Filters()->Segments()->SetSelectedIndex(1);
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  EXPECT_EQ(page->Tree()->EmptyMessage(), "No accounts match \u201Ccas\u201D.");
  page->Filters()->Search()->SetText("");
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  EXPECT_EQ(
      page->Tree()->EmptyMessage(),
      "No accounts yet. New account adds one to the chart, or start from a sample ledger on the Dashboard.");
  page->Filters()->Segments()->SetSelectedIndex(2);
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  EXPECT_EQ(page->Tree()->EmptyMessage(), "No archived accounts.");
  EXPECT_EQ(accounts->treeCalls.back().first, AccountFilter::Archived);
}

TEST_F(LedgerPagesTest, DeletingReportsOnlyARefusalAndArchivingAlwaysSaysSo) {
  accounts->tree = Forest({Node("A1", "Cash", "0"), Node("A2", "Bank", "0", {}, 4)});
  auto page = Chart();
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  SelectCode(*page, "A2");
  page->Frame()->ActionInvoked.Invoke("delete");  // entries post to it: not taken
  EXPECT_TRUE(tasks.empty());
  // Entries block deleting but not archiving, so this one goes through for A2.
  page->Frame()->ActionInvoked.Invoke("archive");
  SelectCode(*page, "A1");
  page->Frame()->ActionInvoked.Invoke("delete");
  // The delete before this line must already have its answer from the fake. If it read the refusal
  // only during Settle, it would be refused as well and leave a third notice.
  accounts->deleteRefusal = "A1 is the bank account of an open reconciliation.";
  page->Frame()->ActionInvoked.Invoke("delete");
  Settle();
  EXPECT_EQ(accounts->archived, (std::vector<std::string>{"A2"}));
  // A1 is listed twice because the fake records a refused request too.
  EXPECT_EQ(accounts->deleted, (std::vector<std::string>{"A1", "A1"}));
  // Three actions reach the store but leave two notices, since the accepted delete adds none.
  // Severity 1 goes with the success and 2 with the refusal.
  ASSERT_EQ(host->notices.size(), 2u);
  EXPECT_EQ(host->notices[0].Text, "A2 archived.");
  EXPECT_EQ(host->notices[0].Severity, 1);
  EXPECT_EQ(host->notices[1].Text, "A1 is the bank account of an open reconciliation.");
  EXPECT_EQ(host->notices[1].Severity, 2);
}

// The key defaults to INV-7 even when there is no source, so a test about a missing source need
// not clear it. Date and description are the same for every entry.
JournalEntry Entry(std::string id, std::optional<std::string> source, std::vector<const char*> amounts,
                   std::optional<std::string> key = "INV-7") {
  std::vector<Posting> postings;
  int n = 0;
  // Braced initializers are evaluated left to right, so the code uses n before the name raises it:
  // the first posting is 1000 with Account 1, the second 1001 with Account 2. Nothing makes the
  // amounts sum to zero, which is how a test gets an unbalanced entry.
  for (const char* amount : amounts)
    postings.push_back({.AccountCode = std::to_string(1000 + n),
                        .AccountName = "Account " + std::to_string(++n),
                        .Amount = Money(amount)});
  return JournalEntry{.Id = std::move(id),
                      .Date = base::DateOnly(2025, 3, 4),
                      .Description = "Fuel for the yard tractor",
                      .Postings = ListOf(std::move(postings)),
                      .SourceModule = std::move(source),
                      .SourceKey = std::move(key)};
}

// A picked month survives a refill while the new list still has it, even at another index: Feb
// 2025 moves from 1 to 2 and stays selected. Once it is gone, the first label is taken. Only the
// pick through the control raises FilterChanged, so the count stays at 1.
TEST_F(LedgerPagesTest, RefillingTheMonthsNeverAsksAgain) {
  auto page = Journal();
  int changes = 0;
  auto counting = page->FilterChanged.SubscribeScoped([&] { ++changes; });
  const auto periods = [](std::vector<const char*> labels) {
    std::vector<AccountingPeriod> list;
    for (const char* label : labels) list.push_back({.Label = label});
    return ListOf(std::move(list));
  };
  page->SetMonths(periods({"Mar 2025", "Feb 2025", "Jan 2025"}));
  EXPECT_EQ(page->SelectedMonth(), "Mar 2025");
  page->Filters()->List()->SetSelectedIndex(1);
  EXPECT_EQ(changes, 1);
  page->SetMonths(periods({"Apr 2025", "Mar 2025", "Feb 2025"}));
  EXPECT_EQ(page->SelectedMonth(), "Feb 2025");
  page->SetMonths(periods({"May 2025", "Apr 2025"}));
  EXPECT_EQ(page->SelectedMonth(), "May 2025");
  EXPECT_EQ(changes, 1);
  page->SetMonths(periods({}));
  EXPECT_EQ(page->SelectedMonth(), std::nullopt);
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  EXPECT_TRUE(journal->months.empty());  // no month, no read
  // An empty list is a valid answer that clears the selection; null is refused.
  EXPECT_THROW(page->SetMonths(nullptr), base::ArgumentNullException);
}

// The source module is text, matched without regard to case or read as the enum's number, so
// "invoices" and "2" both lead to Invoices. A module with no screen gives a notice and no
// navigation, and an entry without a source gives neither.
TEST_F(LedgerPagesTest, OpeningTheSourceReadsTheModuleAsItsNameOrNumber) {
  auto page = Journal();
  std::vector<AccountingDestination> opened;
  auto navigating =
      page->NavigationRequested.SubscribeScoped([&](const AccountingDestination& d) { opened.push_back(d); });
  page->OpenSource(Entry("J-1", "invoices", {"10", "-10"}));
  page->OpenSource(Entry("J-2", "2", {"10", "-10"}));
  page->OpenSource(Entry("J-3", "Payroll", {"10", "-10"}));
  page->OpenSource(Entry("J-4", std::nullopt, {"10", "-10"}));
  // The destination's Id is the entry's SourceKey, here the default from Entry.
  const AccountingDestination invoices{.Module = AccountingModuleId::Invoices, .Id = "INV-7"};
  EXPECT_EQ(opened, (std::vector<AccountingDestination>{invoices, invoices}));
  ASSERT_EQ(host->notices.size(), 1u);
  EXPECT_EQ(host->notices[0].Text, "No screen shows Payroll.");
  EXPECT_EQ(host->notices[0].Severity, 2);
}

// The notice gives the size of the gap without its sign: 30 - 42.5 = -12.5 reads as 12.50, while
// the posting keeps its minus.
TEST_F(LedgerPagesTest, TheBladeShowsPostingsAndWhatAnUnbalancedEntryIsOutBy) {
  journal->entries = {Entry("J-1", std::nullopt, {"30", "-42.5"}), Entry("J-2", "Bills", {"5", "-5"})};
  auto permissions = std::make_shared<FakePermissions>();
  auto page = Journal();
  page->SetPermissions(permissions);
  // A month has to be set before the requery, because the page reads nothing without one.
  page->SetMonths(ListOf<AccountingPeriod>({{.Label = "Mar 2025"}}));
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  EXPECT_EQ(page->CountText(), "2 entries");
  EXPECT_EQ(page->List()->Columns()[3]->ValueSelector(page->List()->Items()[0]), "Manual");
  SelectEntry(*page, "J-1");
  const BladeReading manual(*page->Frame());
  EXPECT_EQ(manual.badge, "Out of balance");
  EXPECT_EQ(manual.noticeText, "This entry is 12.50 out of balance.");
  EXPECT_EQ(manual.facts, (Facts{{"Date", "4 Mar 2025"},
                                 {"Description", "Fuel for the yard tractor"},
                                 {"Source", "Manual"},
                                 {"Account 1", "30.00"},
                                 {"Account 2", "-42.50"}}));
  // With no source there is nothing to open, so that action is left out altogether and not shown
  // as disabled.
  EXPECT_EQ(manual.actions, (std::vector<Action>{{"reverse", "Reverse", true, ""}}));
  // The refusal is set before the next selection, so that the blade filled for J-2 shows it.
  permissions->refused = {"journal.post"};
  SelectEntry(*page, "J-2");
  const BladeReading posted(*page->Frame());
  EXPECT_EQ(posted.badge, "");
  EXPECT_EQ(posted.noticeText, "");
  EXPECT_EQ(posted.actions,
            (std::vector<Action>{
                {"openSource", "Open source", true, ""},
                {"reverse", "Reverse", false,
                 "Your role can't post to the journal \u2014 an Admin grants it in Settings \u203A "
                 "Permissions."}}));
  std::vector<JournalEntry> reversed;
  auto reversing =
      page->ReverseRequested.SubscribeScoped([&](const JournalEntry& e) { reversed.push_back(e); });
  page->Frame()->ActionInvoked.Invoke("reverse");
  ASSERT_EQ(reversed.size(), 1u);
  EXPECT_EQ(reversed[0].Id, "J-2");
}

// The images are written for viewing and are not compared with anything; the checks are the two
// requeries and the count.
TEST_F(LedgerPagesTest, DrawsAThreeLevelChartAndAJournalWithAnUnbalancedEntry) {
  std::vector<std::shared_ptr<AccountTreeNode>> roots;
  const char* names[] = {"Assets", "Liabilities", "Income"};
  for (int r = 0; r < 3; ++r) {
    std::vector<std::shared_ptr<AccountTreeNode>> children;
    for (int c = 0; c < 2; ++c) {
      // For r = 0 and c = 1 the group is 1200 under root 1000, and its detail account is 1201, the
      // first three digits plus a 1.
      const std::string code = std::to_string(r + 1) + std::to_string(c + 1) + "00";
      children.push_back(
          Node(code, std::string(names[r]) + " group " + std::to_string(c + 1), "1250.75",
               {Node(code.substr(0, 3) + "1", "Detail account", c ? "0" : "310.20", {}, c, code)}, 0,
               std::to_string(r + 1) + "000"));
    }
    roots.push_back(Node(std::to_string(r + 1) + "000", names[r], "8200", std::move(children)));
  }
  accounts->tree = Forest(std::move(roots));
  auto chart = Chart();
  ASSERT_EQ(RunOn(*dispatcher, chart->RequeryAsync()), nullptr);
  SelectCode(*chart, "1100");
  journal->entries = {Entry("J-101", std::nullopt, {"30", "-42.5"}), Entry("J-102", "Bills", {"5", "-5"}),
                      Entry("J-103", "Invoices", {"120", "-120"})};
  auto page = Journal();
  page->SetMonths(ListOf<AccountingPeriod>({{.Label = "Mar 2025"}, {.Label = "Feb 2025"}}));
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  SelectEntry(*page, "J-101");
  for (const auto& [element, name] : std::vector<std::pair<std::shared_ptr<tirsane::UiElement>, std::string>>{
           {chart, "accounting-chart-of-accounts.png"}, {page, "accounting-journal.png"}}) {
    tirsane::UiScene scene;
    scene.SetRoot(element);
    // Replaces the size given by the fixture, so the page fills the surface it is drawn on.
    tirsane::UiElement::Place(*element, Rect::FromXYWH(0, 0, 1224, 820));
    auto surface = tirsane::gfx::Surface::Create(1224, 820);
    for (float elapsed : {0.5f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f}) scene.Render(surface->Canvas(), elapsed);
    surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/" + name);
  }
  // Three roots, two groups under each and one detail account per group: 3 + 6 + 6 = 15.
  EXPECT_EQ(chart->CountText(), "15 accounts");
}

}  // namespace
}  // namespace accounting_screens_test
