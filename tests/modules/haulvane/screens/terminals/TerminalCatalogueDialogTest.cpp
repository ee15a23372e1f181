/*
 * Runs the catalogue picker dialog against a fake that serves as both of its terminal ports, so a
 * test decides what a page read or an add answers. Work the dialog starts by itself, after a scope
 * change, a search, a page change or a click, is announced through its Working event and collected
 * in `started`; the test runs that task on the frame dispatcher before it looks at headings, ticks
 * or picks. Methods the test calls directly hand back their own task instead. What the fake should
 * answer has to be set before the read that is meant to see it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "modules/haulvane/contracts/exceptions/TerminalCatalogueUnavailableException.h"
#include "modules/haulvane/screens/blocks/CatalogueBody.h"
#include "modules/haulvane/screens/terminals/TerminalCatalogueDialog.h"
#include "modules/haulvane/screens/terminals/TerminalsFakes.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/Pagination.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/scene/UiScene.h"

namespace haulvane_terminals_test {
namespace {

// The headings compared below all end with this sentence; the part before it changes with the
// scope and the total.
constexpr const char* kLeadEnd = ". Tick the ones you work; the rest stay out of your list.";

class TerminalCatalogueTest : public ::testing::Test {
 protected:
  // The subscription is kept in the fixture so that it lasts as long as the test; without it,
  // tasks the dialog starts by itself would not reach `started`.
  std::shared_ptr<TerminalCatalogueDialog> Dialog() {
    auto dialog = std::make_shared<TerminalCatalogueDialog>(terminals, terminals);
    dialog->SetDispatcher(dispatcher);
    work = dialog->Working.SubscribeScoped([this](const base::Task<>& task) { started.push_back(task); });
    return dialog;
  }
  static const tirsane::DataGrid& GridOf(const TerminalCatalogueDialog& dialog) {
    return *dialog.Body()->Grid();
  }
  // Works by position on the page now shown; an index past the last row throws from `at`.
  static void Tick(TerminalCatalogueDialog& dialog, std::size_t index, bool ticked = true) {
    const auto& grid = dialog.Body()->Grid();
    grid->SetTicked(grid->Items().at(index), ticked);
  }
  // Runs the newest collected task and gives back its exception, or null when it succeeded.
  // Something must have been started first, since `back()` on an empty vector is undefined.
  std::exception_ptr Last() { return RunOn(*dispatcher, started.back()); }

  // Shared with the dialog, so a test can change the answers after the dialog is built.
  std::shared_ptr<FakeTerminals> terminals = std::make_shared<FakeTerminals>();
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  std::vector<base::Task<>> started;
  base::EventSubscription work;
};

TEST_F(TerminalCatalogueTest, ANewDialogShowsItsEmptyState) {
  EXPECT_THROW(TerminalCatalogueDialog(terminals, nullptr), base::ArgumentNullException);
  EXPECT_THROW(TerminalCatalogueDialog(nullptr, terminals), base::ArgumentNullException);
  auto dialog = Dialog();
  // Building the dialog reads nothing; the empty state below exists before the first catalogue
  // read.
  EXPECT_TRUE(terminals->asked.empty());
  EXPECT_EQ(dialog->Title(), "Add terminals from the catalogue");
  EXPECT_EQ(dialog->Width(), 760);
  EXPECT_TRUE(GridOf(*dialog).Items().empty());
  EXPECT_EQ(GridOf(*dialog).EmptyMessage(), "No catalogue terminal at a port in your list. Try All ports.");
  EXPECT_EQ(
      dialog->Body()->Heading()->Text(),
      std::string("Reference data, held in the background \u2014 the SMDG terminal list at your ports") +
          kLeadEnd);
  EXPECT_EQ(dialog->Body()->Foot()->Text(), "0 shown \u00b7 0 picked \u00b7 0 already in your list");
  EXPECT_EQ(dialog->AddButton()->Text(), "Add");
  EXPECT_FALSE(dialog->AddButton()->IsEnabled());
  // EntryOf sets no kind, so "Marine" is what a default entry shows. A key that is not a column,
  // such as "name", throws instead of giving a blank cell.
  EXPECT_EQ(TerminalCatalogueDialog::Cell(EntryOf("E1", "ECT", "Delta"), "kind"), "Marine");
  EXPECT_THROW(TerminalCatalogueDialog::Cell(EntryOf("E1", "ECT", "Delta"), "name"),
               base::ArgumentOutOfRangeException);
}

TEST_F(TerminalCatalogueTest, ScopeAndSearchChangeTheEmptySentence) {
  auto dialog = Dialog();
  terminals->page = PageOf({}, 0);
  // Changing the scope starts exactly one read through Working, and that read carries the new
  // scope.
  dialog->Scope()->SetSelectedIndex(1);
  ASSERT_EQ(started.size(), 1u);
  ASSERT_EQ(Last(), nullptr);
  EXPECT_EQ(terminals->asked.back().Ports, CataloguePorts::All);
  EXPECT_EQ(GridOf(*dialog).EmptyMessage(), "This install has no terminal catalogue loaded.");
  EXPECT_EQ(dialog->Body()->Heading()->Text(),
            std::string("Reference data, held in the background \u2014 the SMDG terminal list") + kLeadEnd);

  // The typed text is trimmed before it is sent and quoted: "  rot " is asked as "rot".
  dialog->Body()->Search()->SearchRequested.Invoke("  rot ");
  ASSERT_EQ(Last(), nullptr);
  EXPECT_EQ(terminals->asked.back().Text, "rot");
  EXPECT_EQ(GridOf(*dialog).EmptyMessage(), "No catalogue terminal starts with \u201crot\u201d.");
  // Text of blanks alone trims to nothing and so clears the query, which lets the next heading
  // show the total again.
  ASSERT_EQ(RunOn(*dispatcher, dialog->SearchAsync("   ")), nullptr);
  EXPECT_EQ(dialog->Query(), "");

  // The footer's "already in your list" figure comes from the page, not from the rows: the one row
  // here is not in the list, yet the footer says 3.
  terminals->page = PageOf({EntryOf("E1", "ECT", "ECT Delta")}, 1234, 3);
  // Page 0 is below the first page and is raised to 1.
  ASSERT_EQ(RunOn(*dispatcher, dialog->ShowPageAsync(0)), nullptr);
  EXPECT_EQ(dialog->PageNumber(), 1);
  EXPECT_EQ(dialog->Body()->Heading()->Text(),
            std::string("Reference data, held in the background \u2014 1,234 terminals on the SMDG list") +
                kLeadEnd);
  EXPECT_EQ(dialog->Body()->Foot()->Text(), "1 shown \u00b7 0 picked \u00b7 3 already in your list");
}

TEST_F(TerminalCatalogueTest, RowsInTheListAreTickedAndNeverPicked) {
  auto dialog = Dialog();
  // E1 is already in the list and E2 is not, so one page shows both kinds of row.
  terminals->page = PageOf({EntryOf("E1", "ECT", "ECT Delta", true), EntryOf("E2", "EMX", "Euromax")}, 2, 1);
  ASSERT_EQ(RunOn(*dispatcher, dialog->ShowPageAsync(1)), nullptr);
  const auto& grid = GridOf(*dialog);
  EXPECT_TRUE(grid.IsTicked(grid.Items()[0]));
  EXPECT_EQ(TerminalCatalogueDialog::Cell(*grid.Items()[0].As<CatalogueTerminalRow>(), "tag"), "IN LIST");
  EXPECT_TRUE(dialog->Picks().empty());
  // Neither unticking nor activating the row already in the list may change the picks; otherwise
  // it would be sent again on Add.
  Tick(*dialog, 0, false);
  dialog->Body()->Grid()->RowActivated.Invoke(grid.Items()[0]);
  EXPECT_TRUE(dialog->Picks().empty());
  // Activating a free row picks it, just as ticking does.
  dialog->Body()->Grid()->RowActivated.Invoke(grid.Items()[1]);
  EXPECT_EQ(dialog->Picks().size(), 1u);
  EXPECT_EQ(dialog->AddButton()->Text(), "Add 1 terminal");
  EXPECT_TRUE(dialog->AddButton()->IsEnabled());
}

TEST_F(TerminalCatalogueTest, PicksSurvivePaging) {
  auto dialog = Dialog();
  // With 50 rows to a page, a total of 120 makes three pages, and page 2 skips (2 - 1) * 50 = 50
  // rows.
  terminals->page = PageOf({EntryOf("E1", "ECT", "ECT Delta"), EntryOf("E2", "EMX", "Euromax")}, 120);
  ASSERT_EQ(RunOn(*dispatcher, dialog->ShowPageAsync(1)), nullptr);
  Tick(*dialog, 1);
  EXPECT_EQ(dialog->AddButton()->Text(), "Add 1 terminal");
  terminals->page = PageOf({EntryOf("E51", "APM", "APM 2")}, 120);
  dialog->Body()->Pager()->PageChanged.Invoke(2);
  ASSERT_EQ(Last(), nullptr);
  EXPECT_EQ(terminals->asked.back().Skip, 50);
  EXPECT_EQ(dialog->Body()->Pager()->CurrentPage(), 2);
  EXPECT_EQ(dialog->AddButton()->Text(), "Add 1 terminal");
  Tick(*dialog, 0);
  EXPECT_EQ(dialog->AddButton()->Text(), "Add 2 terminals");
  // Unticking E51 takes it out of the picks again, so E2 from page one is the single pick left.
  Tick(*dialog, 0, false);
  // Page one comes back as new rows, so the tick on E2 has to be restored from the picks by the
  // dialog; E1 must stay unticked.
  terminals->page = PageOf({EntryOf("E1", "ECT", "ECT Delta"), EntryOf("E2", "EMX", "Euromax")}, 120);
  ASSERT_EQ(RunOn(*dispatcher, dialog->ShowPageAsync(1)), nullptr);
  const auto& grid = GridOf(*dialog);
  EXPECT_FALSE(grid.IsTicked(grid.Items()[0]));
  EXPECT_TRUE(grid.IsTicked(grid.Items()[1]));
  EXPECT_EQ(dialog->AddButton()->Text(), "Add 1 terminal");
}

TEST_F(TerminalCatalogueTest, OnlyTheNewestPageIsShownAndTheTotalIsClamped) {
  auto dialog = Dialog();
  // Held reads stay pending, which lets the test answer them in the reverse of the order they were
  // asked.
  terminals->hold = true;
  auto first = dialog->ShowPageAsync(2);
  auto second = dialog->ShowPageAsync(3);
  // The newer read answers first. Its total of 5000000000 does not fit in 32 bits, so the pager
  // gets the largest value that does, 2147483647.
  terminals->held[1].SetResult(PageOf({EntryOf("E3", "C", "Page three")}, 5000000000LL));
  ASSERT_EQ(RunOn(*dispatcher, second), nullptr);
  // The late answer must finish without an error and change nothing. It has two rows where page
  // three has one, so the row count below tells them apart.
  terminals->held[0].SetResult(PageOf({EntryOf("E2", "B", "Page two"), EntryOf("E4", "D", "Also two")}, 10));
  ASSERT_EQ(RunOn(*dispatcher, first), nullptr);
  EXPECT_EQ(dialog->PageNumber(), 3);
  ASSERT_EQ(GridOf(*dialog).Items().size(), 1u);
  EXPECT_EQ(dialog->Body()->Pager()->TotalItems(), 2147483647);
  EXPECT_EQ(dialog->Body()->Pager()->CurrentPage(), 3);
}

TEST_F(TerminalCatalogueTest, AnUnavailableCatalogueShowsItsSentence) {
  auto dialog = Dialog();
  // An unavailable catalogue and an unreachable install are expected failures: the task still
  // succeeds and the message becomes the footer.
  terminals->catalogueFailure =
      std::make_exception_ptr(TerminalCatalogueUnavailableException("No SMDG terminal list is loaded."));
  ASSERT_EQ(RunOn(*dispatcher, dialog->ShowPageAsync(1)), nullptr);
  EXPECT_EQ(dialog->Body()->Foot()->Text(), "No SMDG terminal list is loaded.");
  terminals->catalogueFailure = Unreachable("The install did not answer.");
  ASSERT_EQ(RunOn(*dispatcher, dialog->ShowPageAsync(1)), nullptr);
  EXPECT_EQ(dialog->Body()->Foot()->Text(), "The install did not answer.");
  // Other exceptions are not turned into a sentence; they come out of the task to the caller.
  terminals->catalogueFailure = std::make_exception_ptr(base::InvalidOperationException("broken"));
  EXPECT_NE(RunOn(*dispatcher, dialog->ShowPageAsync(1)), nullptr);
  // The fake keeps this failure until it is cleared. The next good read must then drop the earlier
  // sentence.
  terminals->catalogueFailure = nullptr;
  ASSERT_EQ(RunOn(*dispatcher, dialog->ShowPageAsync(1)), nullptr);
  EXPECT_EQ(dialog->UnreachableSentence(), std::nullopt);
}

TEST_F(TerminalCatalogueTest, AddSendsThePicksOnceAndCloses) {
  auto dialog = Dialog();
  terminals->page = PageOf({EntryOf("E1", "ECT", "ECT Delta"), EntryOf("E2", "EMX", "Euromax")}, 2);
  ASSERT_EQ(RunOn(*dispatcher, dialog->ShowPageAsync(1)), nullptr);
  // A commit without picks sends nothing to the command port.
  ASSERT_EQ(RunOn(*dispatcher, dialog->CommitAsync()), nullptr);
  EXPECT_TRUE(terminals->added.empty());

  // The dialog is shown in a real scene so that its closing can be seen in the scene's dialog
  // list.
  tirsane::UiScene scene;
  auto root = std::make_shared<tirsane::Grid>();
  Attach(scene, root);
  scene.ShowDialog(dialog);
  int committed = 0;
  auto sub = dialog->Committed.SubscribeScoped([&](const base::wire::RecordList<Terminal>&) { ++committed; });
  Tick(*dialog, 0);
  Tick(*dialog, 1);
  // The add is held so that the second click arrives while the first is still under way; it must
  // not send the picks again.
  terminals->holdAdd = true;
  dialog->AddButton()->Clicked.Invoke();
  dialog->AddButton()->Clicked.Invoke();
  ASSERT_EQ(terminals->added.size(), 1u);
  EXPECT_EQ(terminals->added[0].size(), 2u);
  // The answer lists no terminals, and it still counts as a success: Committed fires once, the
  // picks are cleared and the dialog closes.
  terminals->heldAdds[0].SetResult(ListOf(std::vector<Terminal>{}));
  ASSERT_EQ(Last(), nullptr);
  EXPECT_EQ(committed, 1);
  EXPECT_TRUE(dialog->Picks().empty());
  EXPECT_TRUE(scene.Dialogs().empty());
}

}  // namespace
}  // namespace haulvane_terminals_test
