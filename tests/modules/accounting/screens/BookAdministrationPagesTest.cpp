/*
 * Drives the sample ledgers page and the settings page through their controls and checks what they
 * show and what they send to the book. The fixture builds each page over shared fakes and gathers
 * the tasks the page reports. A test shows data, clicks, calls Settle so that the reported work
 * finishes, and then reads the fakes' records. Two tests also check exact positions, and the last
 * one draws both pages to image files.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "modules/accounting/screens/BookFakes.h"
#include "modules/accounting/screens/books/SampleLedgersPage.h"
#include "modules/accounting/screens/books/SettingsPage.h"
#include "modules/accounting/screens/shared/Tile.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/ToggleSwitch.h"
#include "tirsane/data/KeyValueGrid.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"

namespace accounting_screens_test {
namespace {

using tirsane::gfx::Rect;

// Makes n templates with predictable values: ids run T-1, T-2 and so on, and account counts run
// 40, 65, 90. Names start over after the fifth, so ids stay distinct while names may not.
base::wire::RecordList<SampleLedger> Templates(int n) {
  const char* names[] = {"Haulage company", "Freight forwarder", "Small workshop", "Warehouse",
                         "Sole trader"};
  std::vector<SampleLedger> list;
  for (int i = 0; i < n; ++i)
    list.push_back({.Id = "T-" + std::to_string(i + 1),
                    .Name = names[i % 5],
                    .Description = "A chart for a " + std::string(names[i % 5]) + ".",
                    .AccountCount = 40 + 25 * i});
  return ListOf(std::move(list));
}

// The pages of one test share these fakes and this task list, so a record made through one page is
// visible when checking another.
class BookAdministrationPagesTest : public ::testing::Test {
 protected:
  // Subscribes to Working before handing the page out, so work started by the test's first click
  // is already collected for Settle.
  std::shared_ptr<SampleLedgersPage> Samples() {
    auto page = std::make_shared<SampleLedgersPage>(books, host);
    page->SetDispatcher(dispatcher);
    tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, 1200, 760));
    // The subscription is kept in the fixture because the page is still reporting tasks after this
    // helper returns.
    work.push_back(
        page->Working.SubscribeScoped([this](const base::Task<>& task) { tasks.push_back(task); }));
    return page;
  }
  // Passing null permissions gives a page without switches. The test of the settings uses both
  // forms.
  std::shared_ptr<SettingsPage> Settings(std::shared_ptr<IAccountingPermissions> permissions) {
    auto page = std::make_shared<SettingsPage>(books, std::move(permissions));
    tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, 1200, 760));
    work.push_back(
        page->Working.SubscribeScoped([this](const base::Task<>& task) { tasks.push_back(task); }));
    return page;
  }
  void Settle() { SettleAll(*dispatcher, tasks); }
  // Built once and returned by reference. The five values differ from each other, so a fact shown
  // under the wrong key is noticed.
  static const BookSettings& Book() {
    static const BookSettings book{.Name = "Quayside Haulage Ltd",
                                   .Currency = "EUR",
                                   .FiscalYearStart = "1 April",
                                   .Country = "Ireland",
                                   .CreatedOn = base::DateOnly(2024, 4, 2)};
    return book;
  }
  // Two rows are granted and the last is not, so both switch positions can be checked from one
  // list.
  static base::wire::RecordList<PermissionRow> Rows() {
    return ListOf<PermissionRow>(
        {{.Action = "bills.approve", .Description = "Approve bills", .Granted = true},
         {.Action = "reconcile.finish", .Description = "Finish reconciliations", .Granted = true},
         {.Action = "journal.post", .Description = "Post to the journal", .Granted = false}});
  }

  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  std::shared_ptr<FakeBooks> books = std::make_shared<FakeBooks>();
  std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>();
  // Grows while it is being settled, since finishing one task may make a page report another.
  std::vector<base::Task<>> tasks;
  // Declared after the task list on purpose of order: members are destroyed in reverse, so the
  // handlers that append to tasks are gone before tasks is.
  std::vector<base::EventSubscription> work;
};

// Tiles are 96 high with a gap of 12, so rows are 108 apart, and the button sits 24 below the last
// row. For five templates in a 748 wide page, the inner width is 700 and holds two columns of 344.
// The fifth tile starts the third row at 84 + 2 * 108 = 300 and the button follows at 300 + 96 +
// 24 = 420. In the 948 wide page, three columns of 292 and two gaps fill 900.
TEST_F(BookAdministrationPagesTest, TemplatesLayOutInColumnsByWidthWithTheButtonBelow) {
  // A width that is not a number is expected to give empty rectangles for the tiles and the button
  // alike.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    Rect bounds;
    int templates;
    Rect firstTile, lastTile, create;
  } cases[] = {
      {Rect::FromXYWH(0, 0, 1200, 760), 0, {}, {}, Rect::FromXYWH(24, 96, 180, 32)},
      // W = 700: two columns, three rows.
      {Rect::FromXYWH(0, 0, 748, 760), 5, Rect::FromXYWH(24, 84, 344, 96), Rect::FromXYWH(24, 300, 344, 96),
       Rect::FromXYWH(24, 420, 180, 32)},
      {Rect::FromXYWH(10, 10, 948, 760), 4, Rect::FromXYWH(34, 94, 292, 96), Rect::FromXYWH(34, 202, 292, 96),
       Rect::FromXYWH(34, 322, 180, 32)},
      {Rect::FromXYWH(0, 0, 500, 760), 2, Rect::FromXYWH(24, 84, 452, 96), Rect::FromXYWH(24, 192, 452, 96),
       Rect::FromXYWH(24, 312, 180, 32)},
      {Rect::FromXYWH(0, 0, nan, 760), 2, {}, {}, {}},
  };
  for (const Case& c : cases) {
    // A new page for each case keeps one case's tiles and bounds from influencing the next.
    auto page = Samples();
    page->Show(Templates(c.templates));
    // Replaces the 1200 by 760 bounds from the helper. Layout is then called directly, because no
    // scene is running to do it.
    tirsane::UiElement::Place(*page, c.bounds);
    page->Layout();
    // Hidden elements count as an empty rectangle, whatever bounds they still hold, so one
    // comparison covers both visibility and position.
    const auto at = [](const tirsane::UiElement& e) { return e.IsVisible() ? e.Bounds() : Rect{}; };
    // With no templates there may be no tile to take from the front or back of the list, so those
    // checks are skipped.
    if (c.templates > 0) {
      EXPECT_EQ(at(*page->Tiles().front()), c.firstTile);
      EXPECT_EQ(at(*page->Tiles().back()), c.lastTile);
    }
    EXPECT_EQ(at(*page->Create()), c.create);
    EXPECT_FALSE(page->Create()->IsEnabled());
  }
}

// Follows one page from no choice, through a changed choice and a reloaded list, to the finished
// copy.
TEST_F(BookAdministrationPagesTest, TheChosenTemplateIsCreatedAndThePageKeepsOnlyItsTitle) {
  auto page = Samples();
  int created = 0;
  auto counting = page->Created.SubscribeScoped([&] { ++created; });
  page->Show(Templates(3));
  // The second template has 40 + 25 * 1 = 65 accounts.
  EXPECT_EQ(page->Tiles()[1]->Value()->Text(), "65 accounts");
  page->Create()->Clicked.Invoke();  // disabled until a choice; the task ends at once
  Settle();
  EXPECT_TRUE(books->created.empty());
  // Before a choice each tile has its border. After one, the border marks the chosen tile alone.
  for (const auto& tile : page->Tiles()) EXPECT_TRUE(tile->ShowBorder());
  // Two clicks in a row show that the later choice replaces the earlier one instead of adding to
  // it.
  page->Tiles()[0]->Clicked.Invoke();
  page->Tiles()[1]->Clicked.Invoke();
  EXPECT_EQ(page->ChosenId(), "T-2");
  EXPECT_EQ((std::vector<bool>{page->Tiles()[0]->ShowBorder(), page->Tiles()[1]->ShowBorder(),
                               page->Tiles()[2]->ShowBorder()}),
            (std::vector<bool>{false, true, false}));
  page->Show(Templates(3));  // a later list keeps the choice
  EXPECT_TRUE(page->Create()->IsEnabled());
  EXPECT_TRUE(page->Tiles()[1]->ShowBorder());
  page->Create()->Clicked.Invoke();
  Settle();
  // A single entry also proves that the click made before any choice sent nothing.
  EXPECT_EQ(books->created, (std::vector<std::string>{"T-2"}));
  ASSERT_EQ(host->notices.size(), 1u);
  EXPECT_EQ(host->notices[0].Text, "The chart was copied into your book.");
  EXPECT_EQ(host->notices[0].Severity, 1);
  EXPECT_EQ(created, 1);
  EXPECT_TRUE(page->IsCreated());
  EXPECT_TRUE(page->Title()->IsVisible());
  EXPECT_FALSE(page->Note()->IsVisible());
  EXPECT_FALSE(page->Create()->IsVisible());
  EXPECT_FALSE(page->Tiles()[0]->IsVisible());
}

// Compares a page built without a permissions service with one that has it, using the same book
// and rows.
TEST_F(BookAdministrationPagesTest, SettingsAreLockedFactsAndPermissionsNeedTheService) {
  auto page = Settings(nullptr);
  page->Show(Book(), Rows());
  std::vector<std::pair<std::string, std::string>> facts;
  for (const auto& row : page->Facts()->Rows()) {
    facts.emplace_back(row->Key, row->Value);
    EXPECT_TRUE(row->IsLocked);
  }
  EXPECT_EQ(facts, (std::vector<std::pair<std::string, std::string>>{{"Name", "Quayside Haulage Ltd"},
                                                                     {"Currency", "EUR"},
                                                                     {"Fiscal year starts", "1 April"},
                                                                     {"Country", "Ireland"},
                                                                     {"Created", "2 Apr 2024"}}));
  EXPECT_TRUE(page->Facts()->IsReadOnly());
  EXPECT_TRUE(page->Switches().empty());
  EXPECT_FALSE(page->PermissionBar()->IsVisible());

  auto withService = Settings(std::make_shared<FakePermissions>());
  withService->Show(Book(), Rows());
  ASSERT_EQ(withService->Switches().size(), 3u);
  // The label joins the action's name and its description with a dash.
  EXPECT_EQ(withService->Switches()[1].Label->Text(), "reconcile.finish \u2014 Finish reconciliations");
  EXPECT_TRUE(withService->Switches()[1].Switch->IsOn());
  EXPECT_FALSE(withService->Switches()[2].Switch->IsOn());
  // This permission starts granted, so one click turns it off and the book must receive false for
  // it.
  withService->Switches()[1].Switch->OnClick();
  Settle();
  EXPECT_EQ(books->permissionsSet, (std::vector<std::pair<std::string, bool>>{{"reconcile.finish", false}}));
  EXPECT_FALSE(withService->Switches()[1].Switch->IsOn());  // left where the user put it

  const auto at = [](const tirsane::UiElement& e) { return e.IsVisible() ? e.Bounds() : Rect{}; };
  // The height is taken from the first page's grid. Both pages show the same book at the same
  // size, so it serves for the second page too.
  const float gridBottom = 96 + page->Facts()->ContentHeight();
  EXPECT_EQ(at(*withService->Facts()), Rect::FromXYWH(16, 96, 720, page->Facts()->ContentHeight()));
  EXPECT_EQ(at(*withService->PermissionBar()).Top, gridBottom + 8 + 32);
  const float firstRow = at(*withService->PermissionBar()).Bottom + 8;
  const Rect label = at(*withService->Switches()[0].Label);  // as high as its lines
  // The label's height depends on how its text wraps, so 18 is put on both sides and the
  // comparison covers position and width only.
  EXPECT_EQ(Rect::FromXYWH(label.Left, label.Top, label.Width(), 18),
            Rect::FromXYWH(16, firstRow + 8, 650, 18));
  EXPECT_EQ(at(*withService->Switches()[0].Switch), Rect::FromXYWH(688, firstRow + 4, 44, 24));
  // Rows that would pass the bottom hide.
  tirsane::UiElement::Place(*withService, Rect::FromXYWH(0, 0, 1200, firstRow + 34 + 16));
  // The page now ends 50 below the top of the first row. The first switch ends at 4 + 24 = 28 and
  // still fits, while the second row does not.
  withService->Layout();
  EXPECT_TRUE(withService->Switches()[0].Switch->IsVisible());
  EXPECT_FALSE(withService->Switches()[1].Switch->IsVisible());
}

// Produces pictures to look at. The only thing it asserts is that choosing a tile enabled the
// button.
TEST_F(BookAdministrationPagesTest, DrawsTheSampleLedgersAndTheSettings) {
  auto samples = Samples();
  samples->Show(Templates(5));
  samples->Tiles()[1]->Clicked.Invoke();
  auto settings = Settings(std::make_shared<FakePermissions>());
  settings->Show(Book(), Rows());
  for (const auto& [element, name] : std::vector<std::pair<std::shared_ptr<tirsane::UiElement>, std::string>>{
           {samples, "accounting-sample-ledgers.png"}, {settings, "accounting-settings.png"}}) {
    tirsane::UiScene scene;
    scene.SetRoot(element);
    // Matches the surface's size, replacing the smaller bounds the helpers set.
    tirsane::UiElement::Place(*element, Rect::FromXYWH(0, 0, 1224, 820));
    auto surface = tirsane::gfx::Surface::Create(1224, 820);
    // The first two frames move time on, and the two with zero elapsed draw again without moving
    // it.
    for (float elapsed : {0.5f, 0.5f, 0.0f, 0.0f}) scene.Render(surface->Canvas(), elapsed);
    surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/" + name);
  }
  EXPECT_TRUE(samples->Create()->IsEnabled());
}

}  // namespace
}  // namespace accounting_screens_test
