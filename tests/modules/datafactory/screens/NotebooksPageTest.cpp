/*
 * Exercises the notebooks workspace over a fake store: the tree and snippets on the left, the
 * notebook with its toolbar in the middle and the inspector on the right. Store contents are set
 * on the fake and reach the page through Refresh, while bounds are only meaningful after Place,
 * which also runs the layout. Cell commands go through the notebook's queue, and the tests read
 * its state both directly and from the inspector's facts. Menu items and buttons are triggered by
 * invoking their Clicked events, without simulated pointer input.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "modules/datafactory/DataFactoryFakes.h"
#include "modules/datafactory/screens/NotebooksPage.h"
#include "modules/datafactory/screens/ScreensFixture.h"
#include "modules/datafactory/services/NotebookService.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/MenuItem.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/TabControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/FactsGrid.h"
#include "tirsane/data/Notebook.h"
#include "tirsane/data/NotebookCell.h"
#include "tirsane/data/NotebookQueue.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"

namespace datafactory_screens_test {
namespace {

using namespace modules::datafactory;
using modules::datafactory::testing::FakeNotebookStore;
using tirsane::NotebookCellKind;
using tirsane::gfx::Rect;

// The title doubles as the id, so titles within one test should differ. Members are initialised in
// order, which means Id copies the title before Title moves it away.
NotebookSummary Note(std::string title, std::string folder, NotebookOwner owner = NotebookOwner::Agent) {
  return {.Id = title, .Title = std::move(title), .Folder = std::move(folder), .Owner = owner};
}

// A text block sizes its own height to its lines: its slot is read from the other three edges.
std::vector<float> NotebookSlot(const Rect& r) {
  return {r.Left, r.Top, r.Right};
}

std::vector<std::string> Texts(const std::vector<std::shared_ptr<tirsane::TextBlock>>& rows) {
  std::vector<std::string> texts;
  for (const auto& row : rows) texts.push_back(row->Text());
  return texts;
}

class NotebooksPageTest : public ::testing::Test, protected ScreensFixture {
 protected:
  // The page is the root of a scene for the whole test. Members are built before this body runs,
  // so page_ already exists here.
  NotebooksPageTest() { scene_.SetRoot(page_); }

  // Layout is run at once so that a test can read bounds on the next line.
  void Place(float width) {
    tirsane::UiElement::Place(*page_, Rect::FromXYWH(0, 0, width, 800));
    page_->Layout();
  }
  // Null means the refresh succeeded; otherwise this is the exception it ended with.
  std::exception_ptr Refresh() { return WaitFor(page_->RefreshAsync()); }
  std::vector<std::string> Facts(const tirsane::FactsGrid& grid) {
    std::vector<std::string> texts;
    for (const auto& [label, value] : grid.Facts()) texts.push_back(label + "=" + value);
    return texts;
  }
  // Throws when no item has the text, so callers can invoke the result without a null check and a
  // renamed item fails with its name in the message.
  std::shared_ptr<tirsane::MenuItem> Item(const std::string& text) {
    for (const auto& item : page_->OverflowItems())
      if (item->Text == text) return item;
    throw std::runtime_error("no item " + text);
  }

  // Declared before page_, because members are initialised in declaration order and the page's
  // service takes this store.
  std::shared_ptr<FakeNotebookStore> store_ =
      std::make_shared<FakeNotebookStore>(modules::datafactory::testing::NewLog());
  std::shared_ptr<NotebooksPage> page_ =
      std::make_shared<NotebooksPage>(std::make_shared<NotebookService>(store_));
  tirsane::UiScene scene_;
};

TEST_F(NotebooksPageTest, TheTreeListsFoldersAndSaysWhyItIsEmpty) {
  Place(1280);
  ASSERT_EQ(Refresh(), nullptr);
  EXPECT_EQ(page_->TreeMessage()->Text(), "No notebooks yet");
  EXPECT_EQ(NotebookSlot(page_->TreeMessage()->Bounds()), NotebookSlot(Rect::FromXYWH(10, 46, 228, 20)));

  store_->notebooks = base::wire::MakeList(std::vector<NotebookSummary>{
      Note("Rates probe", "Exploration"), Note("My scratch", "Exploration", NotebookOwner::Mine)});
  store_->snippets = base::wire::MakeList(
      std::vector<NotebookSnippet>{{.Group = "Shaping", .Label = "Pivot", .Body = "pivot()"}});
  ASSERT_EQ(Refresh(), nullptr);
  EXPECT_EQ(page_->TreeMessage()->Text(), "");
  // An empty rectangle is how this page hides an element, here and for the buttons and the
  // connection box in later tests.
  EXPECT_EQ(page_->TreeMessage()->Bounds(), Rect());
  // Notebooks are sorted by title within their folder: "Rates probe" was given first but comes
  // second. Those owned by the agent carry a suffix, the user's own do not.
  EXPECT_EQ(Texts(page_->TreeRows()),
            (std::vector<std::string>{"Exploration", "   My scratch", "   Rates probe   agent"}));
  ASSERT_EQ(page_->SnippetRows().size(), 2u);
  EXPECT_EQ(page_->SnippetRows()[0].first->Text(), "SHAPING");
  // A group heading takes up a row of its own, with a snippet that has only its group set. One
  // snippet in one group therefore makes two rows.
  EXPECT_EQ(page_->SnippetRows()[0].second, (NotebookSnippet{.Group = "Shaping"}));
  EXPECT_EQ(page_->SnippetRows()[1].first->Text(), "   Pivot");

  // Typing only marks the search; a submitted one asks for a refresh, which follows the text.
  std::vector<std::string> searches;
  auto searched =
      page_->SearchRequested().SubscribeScoped([&](const std::string& q) { searches.push_back(q); });
  // The text and its event are set off separately by hand. Until a refresh reads the new text, the
  // tree keeps its three rows even though none of them matches "zzz".
  page_->Search()->SetText("zzz");
  page_->Search()->TextChanged.Invoke("zzz");
  EXPECT_TRUE(page_->SearchChanged());
  EXPECT_EQ(Texts(page_->TreeRows()).size(), 3u);
  page_->Search()->SearchRequested.Invoke("zzz");
  EXPECT_EQ(searches, std::vector<std::string>{"zzz"});
  ASSERT_EQ(Refresh(), nullptr);
  EXPECT_FALSE(page_->SearchChanged());
  EXPECT_TRUE(page_->TreeRows().empty());
  EXPECT_EQ(page_->TreeMessage()->Text(), "No notebook matches this search.");
}

TEST_F(NotebooksPageTest, OnlyTheTreeRowsThatFitTheTreeAreaAreMade) {
  // Twenty folders of one notebook each: forty rows, of which the 300-pixel area shows nine. A row is
  // made only for those, however many notebooks the install holds.
  std::vector<NotebookSummary> notes;
  // Numbering the folders from 100 gives names of equal length, so sorting them as text keeps
  // their numeric order.
  for (int i = 0; i < 20; ++i) notes.push_back(Note("n" + std::to_string(i), "f" + std::to_string(100 + i)));
  store_->notebooks = base::wire::MakeList(std::move(notes));
  Place(1280);
  ASSERT_EQ(Refresh(), nullptr);
  ASSERT_EQ(page_->TreeRows().size(), 9u);
  // Folder and notebook rows alternate, so index 8 is the fifth folder, f104. Rows are 26 high
  // from 46 down: the ninth ends at 280, and a tenth would end at 306, past the area.
  EXPECT_EQ(page_->TreeRows()[8]->Text(), "f104");
  int shown = 0;
  for (const auto& row : page_->TreeRows()) shown += row->Bounds().IsEmpty() ? 0 : 1;
  EXPECT_EQ(shown, 9);
  EXPECT_EQ(NotebookSlot(page_->TreeRows()[8]->Bounds()),
            NotebookSlot(Rect::FromXYWH(10, 46 + 8 * 26, 228, 26)));
  EXPECT_EQ(NotebookSlot(page_->SnippetsHeading()->Bounds()), NotebookSlot(Rect::FromXYWH(10, 308, 228, 16)));
}

TEST_F(NotebooksPageTest, TheConnectionBoxNeedsAMiddleOf660) {
  // The middle is the page less the left column, the inspector and two gaps of 7.
  Place(574 + 659);
  // 574 is the left column of 248, the inspector of 312 and the two gaps. At 659 the box is one
  // pixel short of its room and is hidden; at 660 it appears, and the notebook spans 255 to 915
  // with the inspector starting 7 further on at 922.
  EXPECT_EQ(page_->Connection()->Bounds(), Rect());
  Place(574 + 660);
  EXPECT_EQ(page_->Connection()->Bounds(), Rect::FromXYWH(255 + 242, 10, 180, 28));
  EXPECT_EQ(page_->Inspector()->Bounds(), Rect::FromLTRB(574 + 660 - 312, 0, 574 + 660, 800));
  EXPECT_EQ(page_->Notes()->Bounds(), Rect::FromLTRB(255, 46, 255 + 660, 800));
}

TEST_F(NotebooksPageTest, ANarrowPageKeepsTheToolbarBesideTheInspector) {
  // About what a 1024-wide window leaves the page: the side columns narrow, the toolbar stays clear.
  for (float width : {700.0f, 750.0f, 1000.0f}) {
    Place(width);
    const Rect inspector = page_->Inspector()->Bounds();
    EXPECT_LE(page_->Overflow()->Bounds().Right, inspector.Left) << width;
    EXPECT_LE(page_->Notes()->Bounds().Right, inspector.Left) << width;
    // The inspector may shrink from its full 312, but not below 220.
    EXPECT_GE(inspector.Width(), 220) << width;
  }
}

TEST_F(NotebooksPageTest, RunActionsQueueTheCellsAroundTheSelection) {
  Place(1280);
  ASSERT_EQ(Refresh(), nullptr);
  // With no cell and no notebook chosen, the facts fall back to a single dash entry each.
  EXPECT_EQ(Facts(*page_->SessionFacts()),
            (std::vector<std::string>{"Kernel=C# script \u00B7 .NET 10", "State=idle", "Queued=0",
                                      "Connection=\u2014"}));
  EXPECT_EQ(Facts(*page_->CellFacts()), std::vector<std::string>{"Cell=\u2014"});
  EXPECT_EQ(Facts(*page_->NotebookFacts()), std::vector<std::string>{"Notebook=\u2014"});
  for (int i = 0; i < 3; ++i) Item("Add code cell")->Clicked.Invoke();
  auto& notebook = *page_->Notes();
  auto& queue = *notebook.Queue();
  const auto cells = notebook.Cells();
  // The first cell is selected, so "Run above" has nothing to queue. "Run below" includes the
  // selected cell itself: it runs first and the other two wait behind it.
  notebook.Select(cells[0]);
  Item("Run above")->Clicked.Invoke();
  EXPECT_FALSE(queue.HasQueue());
  Item("Run below")->Clicked.Invoke();
  EXPECT_EQ(queue.RunningCell(), cells[0]);
  EXPECT_EQ(queue.PendingCells(), (tirsane::NotebookQueue::CellList{cells[1], cells[2]}));
  EXPECT_TRUE(page_->StopButton()->IsEnabled());
  EXPECT_EQ(Facts(*page_->SessionFacts())[1], "State=busy");
  // Counts only the waiting cells, not the running one. Nothing in this test completes a run, so
  // the first cell stays running and the state stays busy.
  EXPECT_EQ(Facts(*page_->SessionFacts())[2], "Queued=2");
  EXPECT_EQ(page_->CancelButton()->Bounds().Width(), 120);
  EXPECT_EQ(page_->ResumeButton()->Bounds(), Rect());

  // Stopping holds the queue and brings up the resume button. It is cancelling that empties the
  // queue, after which the cancel button goes too.
  page_->StopButton()->Clicked.Invoke();
  EXPECT_FALSE(page_->StopButton()->IsEnabled());
  EXPECT_EQ(Facts(*page_->SessionFacts())[1], "State=held");
  EXPECT_EQ(page_->ResumeButton()->Bounds().Width(), 90);
  page_->CancelButton()->Clicked.Invoke();
  EXPECT_FALSE(queue.HasQueue());
  EXPECT_EQ(page_->CancelButton()->Bounds(), Rect());

  page_->RunAllButton()->Clicked.Invoke();
  EXPECT_EQ(queue.RunningCell(), cells[0]);
  // Restarting the kernel also drops the queue, with no separate cancel needed.
  Item("Restart kernel")->Clicked.Invoke();
  EXPECT_FALSE(queue.HasQueue());
}

TEST_F(NotebooksPageTest, TheCellTabDescribesTheSelectedCell) {
  Place(1280);
  // No refresh comes first: cells can be added to a page that has read nothing from the store. The
  // new cell is selected at once, which is why its facts show without a call to Select.
  Item("Add markdown cell")->Clicked.Invoke();
  EXPECT_EQ(Facts(*page_->CellFacts()), std::vector<std::string>{"Language=Markdown"});
  EXPECT_EQ(page_->CellNote()->Text(),
            "A markdown cell does not run, so it has no connection, timeout or cache.");
  Item("Add code cell")->Clicked.Invoke();
  EXPECT_EQ(Facts(*page_->CellFacts()), (std::vector<std::string>{"Language=C# script", "Connection=Inherit",
                                                                  "Timeout=120 s", "Cache=off"}));
  // The note belongs to markdown cells and has to be cleared when the selection moves to a code
  // cell.
  EXPECT_EQ(page_->CellNote()->Text(), "");
  EXPECT_EQ(page_->Notes()->Cells().size(), 2u);
}

TEST_F(NotebooksPageTest, SaveAsSnippetIsNotBuiltYet) {
  std::vector<std::string> asked;
  auto notBuilt =
      page_->NotBuiltRequested().SubscribeScoped([&](const std::string& title, const std::string& body) {
        asked = {title, body};
      });
  std::vector<std::string> items;
  // Separators have no text to compare, so a dash stands for them and their position in the menu
  // is checked as well.
  for (const auto& item : page_->OverflowItems()) items.push_back(item->IsSeparator ? "-" : item->Text);
  EXPECT_EQ(items, (std::vector<std::string>{"Run selected cell", "Run above", "Run below", "Restart kernel",
                                             "Clear all outputs", "Add code cell", "Add markdown cell", "-",
                                             "Save as snippet\u2026"}));
  // Relies on the order checked just above, where "Save as snippet" is the last item.
  page_->OverflowItems().back()->Clicked.Invoke();
  EXPECT_EQ(asked, (std::vector<std::string>{
                       "Save as snippet",
                       "The save-to-folder picker is not drawn yet. Snippets can be inserted meanwhile."}));
}

TEST_F(NotebooksPageTest, DrawsTheWorkspace) {
  store_->notebooks = base::wire::MakeList(std::vector<NotebookSummary>{
      Note("Rates probe", "Exploration"), Note("My scratch", "Exploration", NotebookOwner::Mine),
      Note("Ledger checks", "Finance")});
  store_->snippets = base::wire::MakeList(std::vector<NotebookSnippet>{
      {.Group = "Datasets", .Label = "Read a dataset"}, {.Group = "Shaping", .Label = "Pivot"}});
  Place(1280);
  ASSERT_EQ(Refresh(), nullptr);
  page_->AddCell(NotebookCellKind::Markdown);
  // The cell just added is the last one, so back() reaches it. Its source is set before the next
  // AddCell changes which cell that is.
  page_->Notes()->Cells().back()->SetSource("## Rates");
  page_->AddCell(NotebookCellKind::Code);
  page_->Notes()->Cells().back()->SetSource("var rates = Read(\"lake/fuel\");");
  // Run before drawing so that the picture shows a queue at work. The surface has the same 1280 by
  // 800 size that Place gives the page, and the pixels themselves are not compared.
  page_->RunAll();
  auto surface = tirsane::gfx::Surface::Create(1280, 800);
  scene_.Render(surface->Canvas(), 0);
  surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/datafactory-notebooks-page.png");
}

}  // namespace
}  // namespace datafactory_screens_test
