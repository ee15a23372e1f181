/*
 * Tests the smaller pieces the haulvane screens are built from: the carried contract files, bulk
 * deletion, the catalogue body, record dates, error sentences, the header rule and pickable cards.
 * Most checks call a block directly and compare texts, bounds or tasks; a few first render it into
 * a scene, because dialogs and pointer presses need one. The bulk delete tests share TickView,
 * which builds a real MainView from a small contract, with TextRecords answering for its rows.
 * Their delete callbacks return finished tasks, so results can be checked at once without running
 * a dispatcher.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "application/relay/RelayException.h"
#include "base/Files.h"
#include "markup/contracts/CarriedContracts.h"
#include "markup/contracts/MainViewContract.h"
#include "markup/contracts/RecordFormContract.h"
#include "markup/frames/IMainViewRecords.h"
#include "markup/frames/MainView.h"
#include "modules/haulvane/screens/HaulvaneContent.h"
#include "modules/haulvane/screens/HaulvaneContracts.h"
#include "modules/haulvane/screens/HaulvaneScreenFakes.h"
#include "modules/haulvane/screens/blocks/BulkDelete.h"
#include "modules/haulvane/screens/blocks/CatalogueBody.h"
#include "modules/haulvane/screens/blocks/HeaderRule.h"
#include "modules/haulvane/screens/blocks/PickableCards.h"
#include "modules/haulvane/screens/blocks/RecordDates.h"
#include "modules/haulvane/screens/blocks/Unreachable.h"
#include "modules/haulvane/screens/map/MapContract.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Card.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/Pagination.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/Separator.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/ListView.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/scene/Panel.h"

namespace haulvane_screens_test {
namespace {

using modules::haulvane::BulkDelete;
using modules::haulvane::CatalogueBody;
using tirsane::gfx::Rect;

// Rows are plain texts; "locked" rows have a delete refusal.
class TextRecords final : public markup::IMainViewRecords {
 public:
  // Returns the same text for whatever column is asked for. As gives a pointer that is
  // dereferenced unchecked, so each row must hold a std::string and not, say, a const char*.
  std::optional<std::string> Cell(const Row& row, std::string_view) const override {
    return *row.As<std::string>();
  }
  bool Matches(const Row&, std::string_view) const override { return true; }
  std::optional<std::string> Derived(std::string_view, const Rows&) const override { return std::nullopt; }
  std::optional<std::string> Summary(const Row&) const override { return std::nullopt; }
  std::optional<std::string> Status(const Row&) const override { return std::nullopt; }
  // Both the action and the row have to match, so a "locked" row still allows every action other
  // than "delete".
  std::optional<std::string> Refusal(const Row& row, const markup::MainViewAction& action) const override {
    if (action.Name == "delete" && *row.As<std::string>() == "locked") return std::string("It is in use.");
    return std::nullopt;
  }
};

// The argument is pasted into the contract as the value of "ticks", so it must be a complete JSON
// value. Pass "{}" for a view that sets nothing about its bulk actions.
std::shared_ptr<markup::MainView> TickView(const std::string& ticks) {
  auto contract = std::make_shared<const markup::MainViewContract>(markup::MainViewContract::Parse(
      R"json({"columns": [{"key": "name", "width": "minmax(200px, 1fr)", "keep": true}], "ticks": )json" +
      ticks + "}"));
  return std::make_shared<markup::MainView>(contract, std::make_shared<TextRecords>());
}

TEST(HaulvaneContractsTest, ListsAllThirtyFiveFilesAndReadsTheSettings) {
  const auto& files = modules::haulvane::HaulvaneContracts::Files();
  // Stops the test on a wrong count, since the fixed index 26 below is valid only in a list that
  // long. Adding or moving a carried file means changing these numbers too.
  ASSERT_EQ(files.size(), 35u);
  EXPECT_EQ(files.front(), "ports.form.json");
  EXPECT_EQ(files[26], "haulvane.settings.json");
  EXPECT_EQ(files.back(), "map.view.json");
  const auto& carried = modules::haulvane::HaulvaneContracts::Carried();
  EXPECT_EQ(carried.Module(), "haulvane");
  EXPECT_NE(carried.Read("haulvane.settings.json").find("haulvane.postingLedger"), std::string::npos);
  EXPECT_EQ(modules::haulvane::HaulvaneContent::PathOf("haulvane.shell.json"),
            base::Files::ExecutableDirectory() / "haulvane" / "haulvane.shell.json");
}

// Every carried file keeps the rules of the reader its page reads it with: a list, a form (the settings
// are one), or the map's layers.
TEST(HaulvaneContractsTest, EveryCarriedFileReadsWithoutAProblem) {
  using modules::haulvane::MapContract;
  const auto& carried = modules::haulvane::HaulvaneContracts::Carried();
  for (const std::string& file : modules::haulvane::HaulvaneContracts::Files()) {
    const std::string text = carried.Read(file);
    // This check has to come before the suffix test: a name like map.view.json also ends in
    // ".view.json" and would otherwise go to the list reader.
    if (file == MapContract::FileName) {
      EXPECT_FALSE(MapContract::Parse(text).Layers.empty());
      continue;
    }
    const std::vector<std::string> problems = file.ends_with(".view.json")
                                                  ? markup::MainViewContract::Parse(text).Problems()
                                                  : markup::RecordFormContract::Parse(text).Problems();
    // ADD_FAILURE records a problem and carries on, so one run lists every problem of every file
    // with the file's name.
    for (const std::string& problem : problems) ADD_FAILURE() << file << ": " << problem;
  }
}

TEST(BulkDeleteTest, TitleFillsEveryCountOrFallsBack) {
  auto dummyDelete = [](const tirsane::Item&, base::CancellationToken) {
    return base::Task<>::CompletedTask();
  };
  auto noWork = [](base::Task<>) {};
  // The placeholder stands twice in the template, so replacing just the first one would fail here.
  BulkDelete templated(TickView(R"({"delete": {"confirm": "Delete {count} orders? {count} go for good."}})"),
                       dummyDelete, noWork);
  EXPECT_EQ(templated.Title(3), "Delete 3 orders? 3 go for good.");
  BulkDelete plain(TickView("{}"), dummyDelete, noWork);
  EXPECT_EQ(plain.Title(3), "Delete 3 records?");
  // The count is written without a thousands separator, unlike the catalogue labels further down.
  EXPECT_EQ(plain.Title(1234), "Delete 1234 records?");
}

TEST(BulkDeleteTest, RefusesMissingArgumentsByName) {
  auto view = TickView("{}");
  auto one = [](const tirsane::Item&, base::CancellationToken) { return base::Task<>::CompletedTask(); };
  auto work = [](base::Task<>) {};
  // Each case leaves out one argument and keeps the other two valid, so the name in the message
  // can only come from the one that is missing.
  const struct {
    std::shared_ptr<markup::MainView> view;
    BulkDelete::DeleteOne deleteOne;
    BulkDelete::Working working;
    const char* name;
  } cases[] = {
      {nullptr, one, work, "view"}, {view, nullptr, work, "deleteOne"}, {view, one, nullptr, "working"}};
  for (const auto& c : cases) {
    try {
      BulkDelete bulk(c.view, c.deleteOne, c.working);
      // Reached only when the constructor accepts the null argument; otherwise it throws and the
      // catch block looks for the argument's name in the message.
      ADD_FAILURE() << c.name << " was not refused";
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos) << e.what();
    }
  }
}

TEST(BulkDeleteTest, AllowsGatesOnlyDeleteOnTheRecordSourcesRefusal) {
  TextRecords records;
  EXPECT_TRUE(BulkDelete::Allows(records, tirsane::Item(std::string("free")), "delete"));
  EXPECT_FALSE(BulkDelete::Allows(records, tirsane::Item(std::string("locked")), "delete"));
  // The same locked row passes for another action, so a delete refusal does not block the rest of
  // the bulk actions.
  EXPECT_TRUE(BulkDelete::Allows(records, tirsane::Item(std::string("locked")), "assign-driver"));
  const auto& action = BulkDelete::DeleteAction();
  EXPECT_EQ(action.Name, "delete");
  EXPECT_EQ(action.Label, "Delete");
  EXPECT_EQ(action.Variant, "Subtle");
  EXPECT_TRUE(action.Last);
  EXPECT_FALSE(action.First);
}

TEST(BulkDeleteTest, OnlyTheDeleteBulkAsksAndTheDialogReadsCancelThenDelete) {
  auto view = TickView("{}");
  std::vector<base::Task<>> worked;
  BulkDelete bulk(
      view, [](const tirsane::Item&, base::CancellationToken) { return base::Task<>::CompletedTask(); },
      [&](base::Task<> task) { worked.push_back(task); });
  tirsane::UiScene scene;
  // The view is placed in a scene before Confirm is called, as the dialog is expected to be in a
  // scene as soon as it is returned.
  RenderOn(scene, view, 900, 600);
  const std::vector<tirsane::Item> rows = {std::string("a"), std::string("b")};
  // A bulk action other than delete must not start any work here; the empty list shows that the
  // handler ignores it.
  view->BulkInvoked.Invoke("assign-driver", rows);
  EXPECT_TRUE(worked.empty());
  // Confirm is called directly instead of through BulkInvoked, which gives the test the dialog to
  // inspect. Calling it deletes nothing: work starts with the press on the second button.
  auto dialog = bulk.Confirm(rows);
  EXPECT_EQ(dialog->Title(), "Delete 2 records?");
  EXPECT_EQ(dialog->Width(), 420);
  ASSERT_EQ(dialog->Buttons().size(), 2u);
  EXPECT_EQ(dialog->Buttons()[0]->Text(), "Cancel");
  EXPECT_EQ(dialog->Buttons()[0]->Variant(), tirsane::ButtonVariant::Secondary);
  EXPECT_EQ(dialog->Buttons()[1]->Text(), "Delete");
  EXPECT_EQ(dialog->Buttons()[1]->Variant(), tirsane::ButtonVariant::Primary);
  EXPECT_NE(dialog->Scene(), nullptr);
  dialog->Buttons()[1]->Clicked.Invoke();
  // One press hands over one task for the whole batch, not one per row.
  ASSERT_EQ(worked.size(), 1u);
  EXPECT_TRUE(worked[0].IsCompletedSuccessfully());
}

TEST(BulkDeleteTest, AFailureOnTheSecondRowKeepsTheRestAndEveryTick) {
  auto view = TickView("{}");
  const std::vector<tirsane::Item> rows = {std::string("a"), std::string("b"), std::string("c")};
  view->Show(&rows);
  // Ticks are set on the items the list holds, so Show has to run first.
  for (const auto& row : view->List()->Items()) view->List()->SetTicked(row, true);
  ASSERT_EQ(view->Ticked().size(), 3u);
  std::vector<std::string> deleted;
  BulkDelete bulk(
      view,
      [&](const tirsane::Item& row, base::CancellationToken) -> base::Task<> {
        const std::string name = *row.As<std::string>();
        if (name == "b")
          return base::Task<>::FromException(std::make_exception_ptr(std::runtime_error("b is held")));
        deleted.push_back(name);
        return base::Task<>::CompletedTask();
      },
      [](base::Task<>) {});
  auto run = bulk.DeleteAsync(view->Ticked(), nullptr);
  ASSERT_TRUE(run.IsFaulted());
  EXPECT_EQ(MessageOf(run.Exception()), "b is held");
  // Rows are deleted in order and the run stops at the first failure: "a" is gone, "b" fails and
  // "c" is never tried.
  EXPECT_EQ(deleted, std::vector<std::string>{"a"});
  // All three ticks stay, even that of the deleted "a", because ticks are cleared only after a run
  // without a failure.
  EXPECT_EQ(view->Ticked().size(), 3u);

  // The BulkDelete is a temporary that is gone after this statement. That works here because each
  // callback returns a finished task, so the run is over by then.
  auto clean =
      BulkDelete(
          view, [](const tirsane::Item&, base::CancellationToken) { return base::Task<>::CompletedTask(); },
          [](base::Task<>) {})
          .DeleteAsync(view->Ticked(), nullptr);
  EXPECT_TRUE(clean.IsCompletedSuccessfully());
  EXPECT_TRUE(view->Ticked().empty());
}

TEST(CatalogueBodyTest, FootAndAddTexts) {
  // The numbers go in as shown, picked and already present. A count of zero is still written out,
  // and thousands get a comma.
  EXPECT_EQ(CatalogueBody::FootText(1234, 0, 12, "your service area"),
            "1,234 shown \u00b7 0 picked \u00b7 12 already in your service area");
  const struct {
    int count;
    const char* label;
  } adds[] = {{0, "Add"}, {1, "Add 1 city"}, {2, "Add 2 cities"}, {1500, "Add 1,500 cities"}};
  // Zero gives a bare "Add" with no count, one takes the singular word and anything above it the
  // plural.
  for (const auto& add : adds) EXPECT_EQ(CatalogueBody::AddLabel(add.count, "city", "cities"), add.label);
}

TEST(CatalogueBodyTest, ColumnsNeitherSortFilterNorHide) {
  auto column = CatalogueBody::Column(
      "locode", "LOCODE", tirsane::GridLength{90}, [](const tirsane::Item&) { return std::string("DEHAM"); },
      true, 2);
  EXPECT_EQ(column->Id, "locode");
  EXPECT_EQ(column->Header, "LOCODE");
  EXPECT_TRUE(column->Mono);
  EXPECT_EQ(column->TextAlign, tirsane::gfx::TextAlign::Right);
  // One check covers three flags: it fails if any of them is true.
  EXPECT_FALSE(column->CanSort || column->CanFilter || column->CanHide);
  // The selector given above ignores its item, so an Item holding an int does for checking that it
  // was passed through.
  EXPECT_EQ(column->ValueSelector(tirsane::Item(1)), "DEHAM");
}

// The body is placed at (10, 20). From its top, 88 pixels go to the heading and the filter row and
// 132 to what lies below the grid: 12 + 44 + 44 + 32. The grid takes the rest, 520 - 88 - 132 =
// 300, and never goes below zero.
TEST(CatalogueBodyTest, LaysItsRowsOutAsAGeometryTable) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    const char* name;
    float width, height;
    int items;
    bool pagerShown;
    float gridHeight, pagerWidth;
  } cases[] = {
      {"fifty items, one page", 800, 520, 50, false, 520 - 88 - 132, 104},
      {"twenty pages", 800, 520, 1000, true, 300, 320},
      {"three pages", 800, 520, 150, true, 300, 176},
      {"too short for a grid", 800, 200, 10, false, 0, 104},
      {"zero size", 0, 0, 0, false, 0, 104},
      {"NaN height", 800, nan, 0, false, 0, 104},
  };
  for (const auto& c : cases) {
    auto filter = std::make_shared<tirsane::Panel>();
    auto cancel = std::make_shared<tirsane::Button>();
    auto commit = std::make_shared<tirsane::Button>();
    CatalogueBody body({{filter, 120}}, "Entries come from the catalogue.", cancel, commit);
    // Has to come before the layout, as the number of items decides the pager's width and whether
    // it shows.
    body.Pager()->SetTotalItems(c.items);
    EXPECT_EQ(body.PreferredHeight(), 520) << c.name;
    tirsane::UiElement::Place(body, Rect::FromXYWH(10, 20, c.width, c.height));
    body.Layout();
    const float bottom = 20 + c.height;
    // Texts take the height of their lines inside their slots; the slots' tops and widths are the rule's.
    EXPECT_EQ(body.Heading()->Bounds().Top, 20) << c.name;
    EXPECT_EQ(body.Heading()->Bounds().Width(), c.width) << c.name;
    EXPECT_EQ(filter->Bounds(), Rect::FromXYWH(10, 68, 120, 28)) << c.name;
    // The search box keeps its 240 pixels and hangs on the right edge, so at zero width it reaches
    // out to the left of the body.
    EXPECT_EQ(body.Search()->Bounds(), Rect::FromXYWH(10 + c.width - 240, 68, 240, 28)) << c.name;
    EXPECT_EQ(body.Grid()->Bounds().Height(), c.gridHeight) << c.name;
    EXPECT_EQ(body.Pager()->IsVisible(), c.pagerShown) << c.name;
    EXPECT_EQ(body.Pager()->Bounds().Width(), c.pagerWidth) << c.name;
    // Top of the button row. With a 300 pixel grid it is 108 + 300 + 12 + 44 = 464, where 108 is
    // the body's top plus 88.
    const float commitTop = 108 + c.gridHeight + 12 + 44;
    EXPECT_EQ(commit->Bounds(), Rect::FromXYWH(10 + c.width - 150, commitTop, 150, 32)) << c.name;
    // Cancel starts 242 from the right edge and is 84 wide, so it ends 8 pixels short of the
    // commit button.
    EXPECT_EQ(cancel->Bounds(), Rect::FromXYWH(10 + c.width - 242, commitTop, 84, 32)) << c.name;
    // The foot text stops 16 pixels before Cancel (258 - 242). The max keeps its width from
    // turning negative in a narrow body.
    EXPECT_EQ(body.Foot()->Bounds().Width(), std::max(0.0f, c.width - 258)) << c.name;
    EXPECT_EQ(body.Note()->Bounds().Top, commitTop + 44) << c.name;
    // The note's 32-pixel row ends where the body does.
    if (c.gridHeight > 0) {
      EXPECT_EQ(commitTop + 44 + 32, bottom) << c.name;
    }
  }
}

TEST(SmallBlocksTest, DatesSentencesAndTheHeaderRule) {
  EXPECT_EQ(modules::haulvane::RecordDates::Of(base::DateOnly(2025, 3, 5)), "2025-03-05");
  // A missing date shows as a dash instead of an empty cell.
  EXPECT_EQ(modules::haulvane::RecordDates::Of(std::nullopt), "\u2014");

  const application::RelayUnreachableException unreachable(
      application::RelayFault{.Code = "unreachable", .Message = "The install did not answer."});
  // Both relay exceptions give the message of their fault without its code. Any other exception
  // falls back to what().
  EXPECT_EQ(modules::haulvane::Unreachable::Sentence(unreachable), "The install did not answer.");
  const application::RelayException refused(application::RelayFault{.Code = "refused", .Message = "No."});
  EXPECT_EQ(modules::haulvane::Unreachable::Sentence(refused), "No.");
  EXPECT_EQ(modules::haulvane::Unreachable::Sentence(std::runtime_error("disk full")), "disk full");

  auto header = std::make_shared<tirsane::Panel>();
  std::shared_ptr<tirsane::Separator> rule;
  // Under fills the rule argument as well as returning the grid, so a caller can reach the line
  // later.
  auto grid = modules::haulvane::HeaderRule::Under(header, rule);
  ASSERT_TRUE(rule);
  EXPECT_FALSE(rule->IsHitTestVisible());
  EXPECT_EQ(grid->RowSpacing(), 0);
  // The rule takes 1 of the 78 pixels and the header the other 77. Any row spacing would come off
  // the header, which is why it has to be zero.
  tirsane::UiElement::Place(*grid, Rect::FromXYWH(0, 0, 400, 78));
  grid->Layout();
  EXPECT_EQ(header->Bounds(), Rect::FromXYWH(0, 0, 400, 77));
  EXPECT_EQ(rule->Bounds(), Rect::FromXYWH(0, 77, 400, 1));
}

TEST(PickableCardsTest, APressOnACardReachesTheListRow) {
  auto list = std::make_shared<tirsane::ListView>();
  int cardClicks = 0;
  std::vector<std::shared_ptr<tirsane::Button>> buttons;
  // The template wraps a callback that builds an ordinary card. Buttons are collected as cards get
  // built, so the list stays empty until the scene is rendered.
  list->SetItemTemplate(modules::haulvane::PickableCards::Template([&](const tirsane::Item& item) {
    auto card = std::make_shared<tirsane::Card>();
    auto button = std::make_shared<tirsane::Button>();
    button->SetText(*item.As<std::string>());
    button->Clicked.Subscribe([&] { ++cardClicks; });
    card->AddChild(button);
    buttons.push_back(button);
    return card;
  }));
  list->SetItemHeight(60);
  list->Items() = {std::string("first"), std::string("second"), std::string("third")};
  tirsane::UiScene scene;
  RenderOn(scene, list, 300, 300);
  ASSERT_FALSE(buttons.empty());
  // Hit testing is off for the button inside the card as well, not just for the card; a button
  // that still took the press would keep it from the row.
  for (const auto& button : buttons) EXPECT_FALSE(button->IsHitTestVisible());
  // The middle of the second row: past the padding, the first row of 60 and one gap, then half of
  // the next 60. Changing the item height means changing both numbers.
  const tirsane::gfx::Point second{150, list->Bounds().Top + list->Padding() + 60 + list->ItemSpacing() + 30};
  scene.PointerMove(second);
  scene.PointerDown({.Position = second});
  scene.PointerUp({.Position = second});
  EXPECT_EQ(list->SelectedIndex(), 1);
  // The row is selected and the button's own handler stays silent, so a press counts once, as a
  // pick.
  EXPECT_EQ(cardClicks, 0);
}

}  // namespace
}  // namespace haulvane_screens_test
