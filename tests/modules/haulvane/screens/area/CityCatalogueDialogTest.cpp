/*
 * Drives the dialog that searches census places and adds the picked ones to the service area. A
 * search goes to the FakeArea port, its answer is filtered locally by segment and county, and
 * ticks in the grid become picks that the Add button sends in one command. Picks are kept apart
 * from the rows shown, so they outlast later searches and refused commands. Button clicks queue
 * their tasks through Working and need RunWork, while searches are awaited directly. Held searches
 * and commands make late answers and double clicks repeatable.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "modules/haulvane/contracts/exceptions/PostalCodeDirectoryUnavailableException.h"
#include "modules/haulvane/screens/area/AreaFakes.h"
#include "modules/haulvane/screens/area/CityCatalogueDialog.h"
#include "modules/haulvane/screens/blocks/CatalogueBody.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"

namespace haulvane_area_test {
namespace {

class CityCatalogueTest : public ::testing::Test {
 protected:
  // One fake plays all three ports, so searches, listing and commands can be checked in one place.
  // Reach is optional; without it, as the other tests show, adding is not blocked.
  std::shared_ptr<CityCatalogueDialog> Dialog(std::optional<ServiceAreaReach> reach = std::nullopt) {
    auto dialog = std::make_shared<CityCatalogueDialog>(area, area, area, reach);
    dialog->SetDispatcher(dispatcher);
    subscriptions.push_back(
        dialog->Working.SubscribeScoped([this](base::Task<> task) { work.push_back(std::move(task)); }));
    return dialog;
  }
  // Goes by index because a finished command may queue further work while the loop runs.
  void RunWork() {
    for (std::size_t i = 0; i < work.size(); ++i) ASSERT_EQ(RunOn(*dispatcher, work[i]), nullptr);
    work.clear();
  }
  // Sets up the three states a place can have: Dallas is inside, Seagoville is excluded, Plano and
  // Cockrell Hill are neither. The fake returns the found list whatever the query says, so "d"
  // brings back Plano as well.
  void Seed() {
    area->found = {CityOf("1", "Dallas", "Dallas County", false, "USDAL"),
                   CityOf("2", "Plano", "Collin County"), CityOf("3", "Cockrell Hill", "Dallas County", true),
                   CityOf("4", "Seagoville")};
    area->listing.Cities = ListOf<ServiceAreaMember>({MemberOf(CityOf("1", "Dallas"), {"Dallas CBSA"})});
    area->listing.Excluded = ListOf<ServiceAreaCity>({CityOf("4", "Seagoville")});
  }

  std::shared_ptr<FakeArea> area = std::make_shared<FakeArea>();
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  std::vector<base::Task<>> work;
  std::vector<base::EventSubscription> subscriptions;
};

TEST_F(CityCatalogueTest, OpensEmptyAndASearchOfSpacesAsksNothing) {
  auto dialog = Dialog();
  EXPECT_EQ(dialog->Body()->Grid()->EmptyMessage(), CityCatalogueDialog::SearchFirst);
  EXPECT_EQ(dialog->CountyBox()->Items(), std::vector<std::string>{"All counties"});
  EXPECT_EQ(dialog->Body()->Foot()->Text(), "0 shown \u00b7 0 picked \u00b7 0 already in your service area");
  EXPECT_FALSE(dialog->AddButton()->IsEnabled());
  // The query is trimmed first. Three spaces leave nothing to ask, so the port isn't called and
  // the opening hint stays; " zzz " is sent, and quoted back, as "zzz".
  ASSERT_EQ(RunOn(*dispatcher, dialog->SearchAsync("   ")), nullptr);
  EXPECT_TRUE(area->searches.empty());
  EXPECT_EQ(dialog->Body()->Grid()->EmptyMessage(), CityCatalogueDialog::SearchFirst);
  ASSERT_EQ(RunOn(*dispatcher, dialog->SearchAsync(" zzz ")), nullptr);
  EXPECT_EQ(area->searches, std::vector<std::string>{"zzz"});
  EXPECT_EQ(dialog->Body()->Grid()->EmptyMessage(), "No census place starts with \u201czzz\u201d.");
}

TEST_F(CityCatalogueTest, InsidePlacesAreTickedButNeverPickedAndExcludedOnesArePickable) {
  Seed();
  auto dialog = Dialog();
  ASSERT_EQ(RunOn(*dispatcher, dialog->SearchAsync("d")), nullptr);
  auto& grid = *dialog->Body()->Grid();
  ASSERT_EQ(grid.Items().size(), 4u);
  // Dallas is ticked because it is already inside, not because it was picked. The excluded
  // Seagoville starts as an ordinary row with a tag.
  EXPECT_TRUE(grid.IsTicked(grid.Items()[0]));
  EXPECT_EQ(CityCatalogueDialog::Cell(grid.Items()[0].As<CityCatalogueRow>(), "tag"), "inside");
  EXPECT_EQ(CityCatalogueDialog::Cell(grid.Items()[3].As<CityCatalogueRow>(), "tag"), "excluded");
  EXPECT_EQ(CityCatalogueDialog::Cell(grid.Items()[2].As<CityCatalogueRow>(), "kind"), "Unincorporated");
  EXPECT_EQ(CityCatalogueDialog::Cell(grid.Items()[1].As<CityCatalogueRow>(), "locode"), "");
  // An unknown column key and a null row both throw, so a mismatch with the grid's columns can't
  // pass as an empty cell. A missing LOCODE, by contrast, is simply empty.
  EXPECT_THROW(CityCatalogueDialog::Cell(grid.Items()[1].As<CityCatalogueRow>(), "pop"),
               base::ArgumentOutOfRangeException);
  EXPECT_THROW(CityCatalogueDialog::Cell(nullptr, "city"), base::ArgumentNullException);
  // Unticking an inside row must not count as a choice, so the picks stay empty.
  grid.SetTicked(grid.Items()[0], false);
  EXPECT_TRUE(dialog->Picks().empty());
  grid.SetTicked(grid.Items()[3], true);
  EXPECT_EQ(dialog->Picks().count("4"), 1u);
  EXPECT_EQ(dialog->AddButton()->Text(), "Add 1 city");
  // Picked and inside are counted separately: Seagoville is the one pick, Dallas the one inside,
  // and an excluded place doesn't count as inside.
  EXPECT_EQ(dialog->Body()->Foot()->Text(), "4 shown \u00b7 1 picked \u00b7 1 already in your service area");
  // Built from the answer, sorted and without repeats: three of the four places are in Dallas
  // County, yet it is listed once, after Collin County.
  EXPECT_EQ(dialog->CountyBox()->Items(),
            (std::vector<std::string>{"All counties", "Collin County", "Dallas County"}));
}

TEST_F(CityCatalogueTest, FiltersWorkOnTheAnswerWithoutAskingAgain) {
  Seed();
  auto dialog = Dialog();
  ASSERT_EQ(RunOn(*dispatcher, dialog->SearchAsync("d")), nullptr);
  dialog->SegmentSelector()->SetSelectedIndex(1);
  EXPECT_EQ(dialog->Shown().size(), 1u);
  EXPECT_EQ(dialog->Body()->Grid()->Items().size(), 1u);
  // Back to the first segment, so that the county filter is measured alone. Index 2 is Dallas
  // County, which keeps three of the four places, and the port has still been asked only once.
  dialog->SegmentSelector()->SetSelectedIndex(0);
  dialog->CountyBox()->SetSelectedIndex(2);
  EXPECT_EQ(dialog->Shown().size(), 3u);
  EXPECT_EQ(area->searches.size(), 1u);
}

TEST_F(CityCatalogueTest, APickSurvivesASearchThatDoesNotReturnItAndARefusalKeepsIt) {
  Seed();
  auto dialog = Dialog();
  // The dialog is shown in a real scene because closing it is part of the result, and
  // scene.Dialogs() is where that can be seen.
  tirsane::UiScene scene;
  scene.SetRoot(std::make_shared<tirsane::Panel>());
  scene.ShowDialog(dialog);
  ASSERT_EQ(RunOn(*dispatcher, dialog->SearchAsync("plano")), nullptr);
  auto& grid = *dialog->Body()->Grid();
  grid.SetTicked(grid.Items()[1], true);
  // The next answer leaves Plano out. Its pick must survive, or a user could not collect cities
  // over several searches.
  area->found = {CityOf("9", "Allen", "Collin County")};
  ASSERT_EQ(RunOn(*dispatcher, dialog->SearchAsync("allen")), nullptr);
  EXPECT_EQ(dialog->Picks().size(), 1u);
  area->commandRefusal = "Plano is already brought in by Dallas CBSA.";
  // Holding the command keeps the first click unfinished, so the second one has to be ignored and
  // only one batch is sent.
  area->holdCommands = true;
  dialog->AddButton()->Clicked.Invoke();
  dialog->AddButton()->Clicked.Invoke();
  ASSERT_EQ(area->addedMany.size(), 1u);
  EXPECT_EQ(area->addedMany[0], std::vector<std::string>{"2"});
  // A refusal goes to the foot, and both the pick and the dialog stay, so the user can change the
  // choice without searching again.
  area->heldCommands[0].SetResult(area->commandRefusal);
  RunWork();
  EXPECT_EQ(dialog->Body()->Foot()->Text(), "Plano is already brought in by Dallas CBSA.");
  EXPECT_EQ(dialog->Picks().size(), 1u);
  EXPECT_FALSE(scene.Dialogs().empty());

  // The same pick is now accepted: Committed fires once, the picks are cleared and the dialog
  // closes. The port has seen two batches because the refused one counts too.
  area->holdCommands = false;
  area->commandRefusal.reset();
  int committed = 0;
  auto sub = dialog->Committed.SubscribeScoped([&] { ++committed; });
  dialog->AddButton()->Clicked.Invoke();
  RunWork();
  EXPECT_EQ(area->addedMany.size(), 2u);
  EXPECT_EQ(committed, 1);
  EXPECT_TRUE(dialog->Picks().empty());
  EXPECT_TRUE(scene.Dialogs().empty());
}

TEST_F(CityCatalogueTest, OnlyTheNewestSearchIsShownAndFailuresReadInTheFoot) {
  Seed();
  auto dialog = Dialog();
  area->holdSearches = true;
  auto first = dialog->SearchAsync("da");
  auto second = dialog->SearchAsync("pla");
  // The later search is answered first. When the two rows for "da" arrive afterwards they are
  // dropped, so the rows keep matching the query "pla".
  area->heldSearches[1].SetResult(ListOf<ServiceAreaCity>({CityOf("2", "Plano")}));
  ASSERT_EQ(RunOn(*dispatcher, second), nullptr);
  area->heldSearches[0].SetResult(
      ListOf<ServiceAreaCity>({CityOf("1", "Dallas"), CityOf("3", "Cockrell Hill")}));
  ASSERT_EQ(RunOn(*dispatcher, first), nullptr);
  ASSERT_EQ(dialog->Shown().size(), 1u);
  EXPECT_EQ(dialog->Query(), "pla");

  area->holdSearches = false;
  // A failed search doesn't escape from SearchAsync. Its message goes to the foot and the old rows
  // are cleared, so they can't be taken for the answer to "x".
  area->searchFailure =
      std::make_exception_ptr(PostalCodeDirectoryUnavailableException("No postal-code directory is loaded."));
  ASSERT_EQ(RunOn(*dispatcher, dialog->SearchAsync("x")), nullptr);
  EXPECT_EQ(dialog->Body()->Foot()->Text(), "No postal-code directory is loaded.");
  EXPECT_TRUE(dialog->Shown().empty());
  // A timeout is handled in the same way as a missing directory, each with its own message.
  area->searchFailure = std::make_exception_ptr(base::TimeoutException("The search took too long."));
  ASSERT_EQ(RunOn(*dispatcher, dialog->SearchAsync("x")), nullptr);
  EXPECT_EQ(dialog->Body()->Foot()->Text(), "The search took too long.");
}

TEST_F(CityCatalogueTest, WithoutCityDataOrStorageAddStaysOff) {
  Seed();
  // With both reach flags false, searching and ticking still work, but a tick doesn't enable Add,
  // and the foot gives the reason.
  auto dialog = Dialog(ServiceAreaReach{false, false});
  ASSERT_EQ(RunOn(*dispatcher, dialog->SearchAsync("d")), nullptr);
  EXPECT_EQ(dialog->Body()->Foot()->Text(), CityCatalogueDialog::NoCityData);
  auto& grid = *dialog->Body()->Grid();
  grid.SetTicked(grid.Items()[1], true);
  EXPECT_FALSE(dialog->AddButton()->IsEnabled());
  // The first port is required, so a null one fails on construction and not at the first search.
  EXPECT_THROW(CityCatalogueDialog(nullptr, area, area, std::nullopt), base::ArgumentNullException);
}

TEST_F(CityCatalogueTest, TheDialogDraws) {
  Seed();
  area->found.push_back(CityOf("5", "Highland Park", "Dallas County"));
  area->found.push_back(CityOf("6", "Lake Dallas", "Denton County"));
  auto dialog = Dialog();
  ASSERT_EQ(RunOn(*dispatcher, dialog->SearchAsync("dal")), nullptr);
  auto& grid = *dialog->Body()->Grid();
  // Ticks a new place and an excluded one, so the picture has both next to the inside row that is
  // ticked from the start.
  grid.SetTicked(grid.Items()[1], true);
  grid.SetTicked(grid.Items()[3], true);
  tirsane::UiScene scene;
  auto root = std::make_shared<tirsane::Panel>();
  scene.SetRoot(root);
  tirsane::UiElement::Place(*root, tirsane::gfx::Rect::FromXYWH(0, 0, 1000, 700));
  scene.ShowDialog(dialog);
  auto surface = tirsane::gfx::Surface::Create(1000, 700);
  // The first two frames move time on by a whole second in total; the last two draw with no time
  // passing, so the saved picture shows a settled state.
  for (float elapsed : {0.5f, 0.5f, 0.0f, 0.0f}) scene.Render(surface->Canvas(), elapsed);
  surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/haulvane-city-catalogue.png");
}

}  // namespace
}  // namespace haulvane_area_test
