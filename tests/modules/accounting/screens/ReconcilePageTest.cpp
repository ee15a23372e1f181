/*
 * Drives the bank reconciliation page through its own buttons and checks the texts, enabled states
 * and bounds that result. Each test builds a statement and match proposals with the small
 * builders, hands both to Show, clicks row or footer buttons, then reads the page, the fake
 * commands and the fake host. Row clicks take effect at once, while Finish and Abandon start tasks
 * that the fixture collects from the page's Working event. Settle has to run after those clicks,
 * before anything they cause is checked. The last two tests cover layout and a rendered picture.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "modules/accounting/screens/BookFakes.h"
#include "modules/accounting/screens/books/ReconcilePage.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"

namespace accounting_screens_test {
namespace {

using tirsane::gfx::Rect;

// Builds a bank line dated 3 March 2025. The id is copied, not moved, because the description
// initializer reads it again afterwards. Leaving out the third argument makes an unmatched line.
BankLine Line(std::string id, const char* amount, std::optional<std::string> matched = std::nullopt) {
  return BankLine{.Id = id,
                  .Date = base::DateOnly(2025, 3, 3),
                  .Description = "Transfer " + id,
                  .Amount = Money(amount),
                  .MatchedEntryId = std::move(matched)};
}

// The amount stays zero because the row label takes its figure from the bank line: a 20 line
// proposed here still reads 20.00. The entry id is copied since the description uses it too.
MatchProposal Proposal(std::string line, std::string entry) {
  return MatchProposal{.BankLineId = std::move(line),
                       .EntryId = entry,
                       .EntryDescription = "Entry " + entry,
                       .Amount = Money("0"),
                       .Why = "same amount"};
}

// The balance is given apart from the lines and nothing here makes them agree, so a test can leave
// a gap, such as no lines against 12.5.
Reconciliation Statement(std::vector<BankLine> lines, const char* balance) {
  return Reconciliation{.Id = "R-1",
                        .AccountCode = "1010",
                        .Period = "Mar 2025",
                        .StatementBalance = Money(balance),
                        .Lines = ListOf(std::move(lines))};
}

// Holds the collaborators that the page shares with the test. The subscriptions are declared after
// the task list, so they are destroyed before the list their handlers write to.
class ReconcilePageTest : public ::testing::Test {
 protected:
  // Wires the page to the fixture's dispatcher and gives it a size before the test shows a
  // statement. The height matters because it decides how many rows fit above the footer.
  std::shared_ptr<ReconcilePage> Page(float height = 760) {
    auto page = std::make_shared<ReconcilePage>(commands, host);
    page->SetDispatcher(dispatcher);
    tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, 1000, height));
    // The subscription is stored in the fixture since it has to outlive this call; without it,
    // Settle would have no tasks to wait for.
    work.push_back(
        page->Working.SubscribeScoped([this](const base::Task<>& task) { tasks.push_back(task); }));
    return page;
  }
  // Needed after clicking Finish or Abandon, whose notices, events and cleared state arrive
  // through tasks. Accept and Undo are checked without it.
  void Settle() { SettleAll(*dispatcher, tasks); }
  // The captions show the state of the rows in order: Undo for a matched line, Accept for one with
  // a proposal, Create entry for one with neither.
  static std::vector<std::string> Actions(const ReconcilePage& page) {
    std::vector<std::string> texts;
    for (const auto& row : page.Rows()) texts.push_back(row.Action->Text());
    return texts;
  }

  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  std::shared_ptr<FakeReconcile> commands = std::make_shared<FakeReconcile>();
  std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>();
  std::vector<base::Task<>> tasks;
  std::vector<base::EventSubscription> work;
};

// Separates no statement at all from a statement without lines. The empty one can be finished when
// its balance is zero, since nothing is left to explain.
TEST_F(ReconcilePageTest, ANewPageHasNothingToReconcile) {
  auto page = Page();
  EXPECT_EQ(page->Message()->Text(), "Nothing to reconcile.");
  EXPECT_TRUE(page->HintShown());
  EXPECT_FALSE(page->Finish()->IsEnabled());
  EXPECT_FALSE(page->Abandon()->IsEnabled());
  EXPECT_EQ(page->Finish()->Text(), "Finish");
  page->Show(Statement({}, "0"), ListOf<MatchProposal>({}));
  EXPECT_EQ(page->Message()->Text(), "This statement has no bank lines.");
  EXPECT_TRUE(page->MessageShown());
  EXPECT_FALSE(page->HintShown());
  EXPECT_TRUE(page->Finish()->IsEnabled());
  EXPECT_EQ(page->Subtitle()->Text(), "1010 \u00B7 Mar 2025");
  // Without matches the whole balance counts as unexplained, so 12.5 minus 0 gives 12.50 and
  // blocks Finish.
  page->Show(Statement({}, "12.5"), ListOf<MatchProposal>({}));
  EXPECT_FALSE(page->Finish()->IsEnabled());
  EXPECT_EQ(page->Status()->Text(), "12.50 still unexplained");
}

// L1 has both a match and a proposal, and the match wins. L2 has two proposals, of which the
// first, E-2, is offered. L3 has neither. The matched 10 comes off the balance of 35, which leaves
// 25.00.
TEST_F(ReconcilePageTest, EachLineOffersItsMatchTheFirstProposalOrNothing) {
  auto page = Page();
  page->Show(Statement({Line("L1", "10", "E-1"), Line("L2", "20"), Line("L3", "5")}, "35"),
             ListOf<MatchProposal>({Proposal("L1", "E-9"), Proposal("L2", "E-2"), Proposal("L2", "E-3")}));
  EXPECT_EQ(Actions(*page), (std::vector<std::string>{"Undo", "Accept", "Create entry"}));
  EXPECT_EQ(page->Rows()[0].Label->Text(), "3 Mar  Transfer L1  10.00  \u2713 matched");
  EXPECT_EQ(page->Rows()[1].Label->Text(), "3 Mar  Transfer L2  20.00   \u2192 Entry E-2 (same amount)");
  EXPECT_EQ(page->Rows()[2].Label->Text(), "3 Mar  Transfer L3  5.00");
  EXPECT_FALSE(page->Rows()[0].Label->IsEnabled());
  EXPECT_EQ(page->Status()->Text(), "25.00 still unexplained");
  page->Rows()[2].Action->Clicked.Invoke();  // "Create entry" changes nothing
  EXPECT_EQ(page->Current()->Lines->at(2)->MatchedEntryId, std::nullopt);
  page->Rows()[1].Action->Clicked.Invoke();
  EXPECT_EQ(page->Current()->Lines->at(1)->MatchedEntryId, "E-2");
  EXPECT_EQ(Actions(*page), (std::vector<std::string>{"Undo", "Undo", "Create entry"}));
  // Undoing L1 clears its match, and its proposal E-9 comes back into play, so the caption becomes
  // Accept and not Create entry.
  page->Rows()[0].Action->Clicked.Invoke();
  EXPECT_EQ(Actions(*page), (std::vector<std::string>{"Accept", "Undo", "Create entry"}));
}

// Accepting both proposals explains 10 + 20 of a balance of 30. With nothing left over, the
// permission is the one thing that can still disable Finish.
TEST_F(ReconcilePageTest, AcceptingUntilExplainedEnablesFinishUnlessTheRoleMayNot) {
  auto permissions = std::make_shared<FakePermissions>();
  auto page = Page();
  page->SetPermissions(permissions);
  page->Show(Statement({Line("L1", "10"), Line("L2", "20")}, "30"),
             ListOf<MatchProposal>({Proposal("L1", "E-1"), Proposal("L2", "E-2")}));
  EXPECT_FALSE(page->Finish()->IsEnabled());
  page->Rows()[0].Action->Clicked.Invoke();
  page->Rows()[1].Action->Clicked.Invoke();
  EXPECT_EQ(page->Status()->Text(), "Everything is explained.");
  EXPECT_EQ(page->Finish()->Text(), "Finish");
  EXPECT_TRUE(page->Finish()->IsEnabled());
  EXPECT_EQ(page->Finish()->Tooltip(), std::nullopt);
  // The refusal is set after the first Show, so the current statement is shown again before the
  // button is read. The accepted matches travel with it, which lets the empty proposal list do no
  // harm.
  permissions->refused = {"reconcile.finish"};
  page->Show(*page->Current(), ListOf<MatchProposal>({}));
  EXPECT_FALSE(page->Finish()->IsEnabled());
  EXPECT_EQ(
      page->Finish()->Tooltip(),
      "Your role can't finish reconciliations \u2014 an Admin grants it in Settings \u203A Permissions.");
}

// Finish is tried twice, first refused and then accepted. A refusal must leave the statement on
// the page and raise no Finished event, so that the user can try again.
TEST_F(ReconcilePageTest, FinishSendsTheMatchesAndAbandonAsksFirst) {
  auto page = Page();
  int finished = 0;
  auto counting = page->Finished.SubscribeScoped([&] { ++finished; });
  page->Show(Statement({Line("L1", "10", "E-1"), Line("L2", "20")}, "30"),
             ListOf<MatchProposal>({Proposal("L2", "E-2")}));
  page->Rows()[1].Action->Clicked.Invoke();
  commands->refusal = "The period is locked.";
  page->Finish()->Clicked.Invoke();
  Settle();
  EXPECT_EQ(host->notices.back().Text, "The period is locked.");
  EXPECT_EQ(host->notices.back().Severity, 2);
  EXPECT_EQ(finished, 0);
  ASSERT_TRUE(page->Current());
  commands->refusal.reset();
  page->Finish()->Clicked.Invoke();
  Settle();
  // The fake records the refused attempt as well, so the accepted one is at index 1. It carries
  // the match L1 came with and the one accepted for L2, in line order.
  ASSERT_EQ(commands->finished.size(), 2u);
  EXPECT_EQ(commands->finished[1].first, "R-1");
  EXPECT_EQ(commands->finished[1].second,
            (std::vector<BankLineMatch>{{.BankLineId = "L1", .EntryId = "E-1"},
                                        {.BankLineId = "L2", .EntryId = "E-2"}}));
  EXPECT_EQ(host->notices.back().Text, "1010 reconciled for Mar 2025.");
  EXPECT_EQ(host->notices.back().Severity, 1);
  // The notice has to arrive on the thread that runs the test and pumps the dispatcher, not on one
  // that completed the command.
  EXPECT_EQ(host->notices.back().Thread, std::this_thread::get_id());
  EXPECT_EQ(finished, 1);

  // Declining the question keeps the statement and its accepted match; agreeing clears the page
  // back to its first message.
  host->answer = false;
  page->Abandon()->Clicked.Invoke();
  Settle();
  ASSERT_TRUE(page->Current());
  EXPECT_EQ(page->Current()->Lines->at(1)->MatchedEntryId, "E-2");
  host->answer = true;
  page->Abandon()->Clicked.Invoke();
  Settle();
  EXPECT_FALSE(page->Current());
  EXPECT_EQ(page->Message()->Text(), "Nothing to reconcile.");
  EXPECT_EQ(host->questions.back().Title, "Abandon this reconciliation?");
  EXPECT_EQ(host->questions.back().Message,
            "Nothing has been written \u2014 the matches are only in this session.");
  EXPECT_EQ(host->questions.back().Confirm, "Abandon");
}

TEST_F(ReconcilePageTest, RowsThatPassTheFooterAreHiddenNotScrolled) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  std::vector<BankLine> lines;
  for (int i = 0; i < 20; ++i) lines.push_back(Line("L" + std::to_string(i), "1"));
  // Expected places for one page size. An empty rectangle means that the element must be hidden,
  // as for the zero width and the NaN height.
  struct Case {
    Rect bounds;
    int shownRows;
    Rect firstLabel, firstAction, status, finish, abandon;
  } cases[] = {
      // Rows from Top + 72, 44 each, while they end above Bottom − 54: (400 − 54 − 72) / 44 rounds down to 6.
      {Rect::FromXYWH(0, 0, 1000, 400), 6, Rect::FromXYWH(16, 72, 840, 38), Rect::FromXYWH(864, 76, 120, 28),
       Rect::FromXYWH(16, 370, 748, 0), Rect::FromXYWH(834, 366, 150, 28), Rect::FromXYWH(730, 366, 96, 28)},
      {Rect::FromXYWH(100, 50, 300, 200), 1, Rect::FromXYWH(116, 122, 140, 38),
       Rect::FromXYWH(264, 126, 120, 28), Rect::FromXYWH(116, 220, 48, 0), Rect::FromXYWH(234, 216, 150, 28),
       Rect::FromXYWH(130, 216, 96, 28)},
      {Rect::FromXYWH(0, 0, 0, 400), 0, {}, {}, {}, {}, {}},
      {Rect::FromXYWH(0, 0, 1000, nan), 0, {}, {}, {}, {}, {}},
  };
  // In the second case the bottom is 250, so rows run from 122 to at most 196. The 74 between them
  // holds one row of 44, and a second would end at 210.
  for (const Case& c : cases) {
    auto page = Page();
    page->Show(Statement(lines, "20"), ListOf<MatchProposal>({}));
    tirsane::UiElement::Place(*page, c.bounds);
    page->Layout();
    int shown = 0;
    for (const auto& row : page->Rows()) shown += row.Label->IsVisible() ? 1 : 0;
    EXPECT_EQ(shown, c.shownRows);
    // Hidden elements are reported as an empty rectangle whatever bounds they still hold, so they
    // can be compared with the empty entries of the table.
    const auto at = [](const tirsane::UiElement& e) { return e.IsVisible() ? e.Bounds() : Rect{}; };
    EXPECT_EQ(at(*page->Rows()[0].Label), c.firstLabel);
    EXPECT_EQ(at(*page->Rows()[0].Action), c.firstAction);
    // A text block keeps its slot's origin and width and takes the height of its lines.
    const Rect status = at(*page->Status());
    EXPECT_EQ(Rect::FromXYWH(status.Left, status.Top, status.Width(), 0), c.status);
    EXPECT_EQ(at(*page->Finish()), c.finish);
    EXPECT_EQ(at(*page->Abandon()), c.abandon);
  }
}

TEST_F(ReconcilePageTest, DrawsEightLinesWithThreeMatched) {
  std::vector<BankLine> lines;
  std::vector<MatchProposal> proposals;
  const char* descriptions[] = {
      "Atlas Freight remittance", "Harbour Fuel card",  "Quay Power direct debit", "Dockside Tyres",
      "Portline Tolls",           "Bank charges March", "Crane Hire Co",           "Customer deposit"};
  for (int i = 0; i < 8; ++i) {
    BankLine line = Line("L" + std::to_string(i), i % 2 ? "-412.80" : "1250.00",
                         i < 3 ? std::optional<std::string>("E-" + std::to_string(i)) : std::nullopt);
    line.Description = descriptions[i];
    lines.push_back(line);
    if (i >= 3 && i < 6) proposals.push_back(Proposal(*line.Id, "J-" + std::to_string(200 + i)));
  }
  auto page = Page(820);
  page->Show(Statement(lines, "2674.40"), ListOf(proposals));
  tirsane::UiScene scene;
  scene.SetRoot(page);
  tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, 1224, 820));
  auto surface = tirsane::gfx::Surface::Create(1224, 820);
  // The frames advance the scene by one second in total before the picture is saved.
  for (float elapsed : {0.5f, 0.5f, 0.0f, 0.0f}) scene.Render(surface->Canvas(), elapsed);
  surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/accounting-reconcile.png");
  // The eighth row ends at 72 + 8 * 44 = 424, well above the footer limit of 820 - 54 = 766.
  EXPECT_TRUE(page->Rows()[7].Label->IsVisible());
}

}  // namespace
}  // namespace accounting_screens_test
