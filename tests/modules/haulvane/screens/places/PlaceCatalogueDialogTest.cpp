/*
 * Drives PlaceCatalogueDialog with FakePlaces behind both of its ports and checks what is asked,
 * shown, picked and sent. A test first sets the fake's fields, then calls the dialog or works its
 * controls, and last reads the fake's records and the dialog's texts. Tasks returned by a call are
 * finished with RunOn, while those the dialog starts from its own control events arrive through
 * Working and are finished by RunWork. Both use the one dispatcher that was handed to the dialog.
 * RunOn answering nullptr is taken as the task having ended without an error.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "modules/haulvane/contracts/exceptions/LocodeDirectoryUnavailableException.h"
#include "modules/haulvane/screens/blocks/CatalogueBody.h"
#include "modules/haulvane/screens/places/PlaceCatalogueDialog.h"
#include "modules/haulvane/screens/places/PlacesFakes.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/scene/UiScene.h"

namespace haulvane_places_test {
namespace {

// Holds the fake, the dispatcher and the collected tasks for one test. The handler made in Dialog
// captures this fixture, so a dialog should not raise Working after the fixture is gone.
class PlaceCatalogueTest : public ::testing::Test {
 protected:
  // The same fake serves both constructor arguments, so reads and writes end up in one set of
  // records. The subscription is stored in the fixture because a local one would end on return,
  // and later tasks would no longer reach work.
  std::shared_ptr<PlaceCatalogueDialog> Dialog() {
    auto dialog = std::make_shared<PlaceCatalogueDialog>(places, places);
    dialog->SetDispatcher(dispatcher);
    subscriptions.push_back(
        dialog->Working.SubscribeScoped([this](base::Task<> task) { work.push_back(std::move(task)); }));
    return dialog;
  }
  // The size is read again on each pass, so a task raised while an earlier one runs is finished in
  // the same call. A failed ASSERT here leaves only this helper, without clearing work, and the
  // test body carries on.
  void RunWork() {
    for (std::size_t i = 0; i < work.size(); ++i) ASSERT_EQ(RunOn(*dispatcher, work[i]), nullptr);
    work.clear();
  }
  static const tirsane::DataGrid& Grid(const PlaceCatalogueDialog& dialog) { return *dialog.Body()->Grid(); }

  std::shared_ptr<FakePlaces> places = std::make_shared<FakePlaces>();
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  std::vector<base::Task<>> work;
  // Declared after work and so destroyed before it, which ends the handlers while the vector they
  // write to still exists.
  std::vector<base::EventSubscription> subscriptions;
};

TEST_F(PlaceCatalogueTest, CellsOfTheCatalogue) {
  places->countries = {CountryOf("NL", "Netherlands (the)"), CountryOf("DE", "Germany")};
  auto dialog = Dialog();
  ASSERT_EQ(RunOn(*dispatcher, dialog->LoadAsync()), nullptr);
  // The trailing "(the)" is dropped for display. A code that was not among the loaded countries,
  // such as BE, is shown as it is.
  EXPECT_EQ(dialog->CountryName("NL"), "Netherlands");
  EXPECT_EQ(dialog->CountryName("DE"), "Germany");
  EXPECT_EQ(dialog->CountryName("BE"), "BE");
  struct KindCase {
    LocodeFunctions functions;
    const char* kind;
  };
  // Port outranks Rail when a place has both, so the first case reads "Seaport" and not "Rail
  // terminal". No function at all still gives a kind, "Inland city".
  for (const KindCase& c : std::vector<KindCase>{{LocodeFunctions::Port | LocodeFunctions::Rail, "Seaport"},
                                                 {LocodeFunctions::Rail, "Rail terminal"},
                                                 {LocodeFunctions::Multimodal, "Inland depot"},
                                                 {LocodeFunctions::None, "Inland city"}})
    EXPECT_EQ(dialog->Cell(RowOf(EntryOf("NLRTM", "Rotterdam", "NL", c.functions)), "kind"), c.kind);
  EXPECT_EQ(dialog->Cell(RowOf(EntryOf("NLRTM", "Rotterdam", "NL"), true), "inList"), "IN LIST");
  EXPECT_EQ(dialog->Cell(RowOf(EntryOf("NLRTM", "Rotterdam", "NL")), "country"), "Netherlands");
  // An unknown column key throws instead of giving an empty cell, so a misspelt key can't pass
  // unnoticed.
  EXPECT_THROW(dialog->Cell(RowOf(EntryOf("NLRTM", "Rotterdam", "NL")), "size"),
               base::ArgumentOutOfRangeException);
}

TEST_F(PlaceCatalogueTest, LoadAsksWithTheHomeCountryFirstAndCountriesNarrowIt) {
  places->home = "US";
  places->countries = {CountryOf("NL", "Netherlands (the)"), CountryOf("US", "United States")};
  places->referenceSize = 116240;
  auto dialog = Dialog();
  ASSERT_EQ(RunOn(*dispatcher, dialog->LoadAsync()), nullptr);
  ASSERT_EQ(places->asks.size(), 1u);
  EXPECT_EQ(places->asks[0].FirstCountry, "US");
  // The home country goes out as FirstCountry and not as Country: it affects the order asked for
  // and filters nothing out.
  EXPECT_EQ(places->asks[0].Country, std::nullopt);
  EXPECT_EQ(places->asks[0].Take, 50);
  // Entry 0 stands for no filter, so the countries start at index 1. The names keep their "(the)"
  // here, unlike CountryName.
  EXPECT_EQ(
      dialog->CountryBox()->Items(),
      (std::vector<std::string>{"All countries", "NL \u00b7 Netherlands (the)", "US \u00b7 United States"}));
  EXPECT_NE(dialog->Body()->Heading()->Text().find("116,240 places on the UN/LOCODE list"),
            std::string::npos);

  // Index 1 is NL, the first country after "All countries", and index 2 of the kinds is the rail
  // terminals. The last ask must carry both, which shows that one filter doesn't reset the other.
  dialog->CountryBox()->SetSelectedIndex(1);
  dialog->KindSelector()->SetSelectedIndex(2);
  RunWork();
  EXPECT_EQ(places->asks.back().Country, "NL");
  EXPECT_EQ(places->asks.back().Kind, LocodeKind::RailTerminals);
  dialog->CountryBox()->SetSelectedIndex(0);
  RunWork();
  // Going back to index 0 must send no country at all, not the words "All countries".
  EXPECT_EQ(places->asks.back().Country, std::nullopt);
}

TEST_F(PlaceCatalogueTest, WithoutDirectoriesTheLeadSpeaksOfTheListAndTheEmptyPageSaysNothingMatches) {
  // Both lookups fail, yet the load has to end well and still ask for the catalogue. It then goes
  // without a first country and with "All countries" as the sole choice.
  places->homeFailure = std::make_exception_ptr(LocodeDirectoryUnavailableException("No UN/LOCODE list."));
  places->countryFailure = Unreachable("The install cannot be reached.");
  auto dialog = Dialog();
  ASSERT_EQ(RunOn(*dispatcher, dialog->LoadAsync()), nullptr);
  ASSERT_EQ(places->asks.size(), 1u);
  EXPECT_EQ(places->asks[0].FirstCountry, std::nullopt);
  EXPECT_EQ(dialog->CountryBox()->Items(), std::vector<std::string>{"All countries"});
  // The reference size is 0 in the fake here, so the lead names the list without a count.
  EXPECT_EQ(
      dialog->Body()->Heading()->Text(),
      "Reference data, held in the background \u2014 the UN/LOCODE list, ordered by country, then place. "
      "Search narrows the same list. Add the ones you move boxes through; the rest stay out of your list.");
  EXPECT_EQ(Grid(*dialog).EmptyMessage(), "Nothing in the catalogue matches those filters.");
  EXPECT_EQ(dialog->Body()->Foot()->Text(), "0 shown \u00b7 0 picked \u00b7 0 already in your list");
  EXPECT_FALSE(dialog->AddButton()->IsEnabled());
}

TEST_F(PlaceCatalogueTest, APickKeepsItsNormalisedCodeAcrossPagesAndCountsDown) {
  // The first code has a leading blank and small letters on purpose. It has to become "DEHAM" in
  // the picks, and the tick must later be found again by that form.
  places->page.Rows = ListOf<CatalogueRow>(
      {RowOf(EntryOf(" deham", "Hamburg", "DE")), RowOf(EntryOf("DEBRV", "Bremerhaven", "DE"), true)});
  // At 50 rows a page, 120 places make three pages, so page 2 below lies within the range.
  places->page.Total = 120;
  auto dialog = Dialog();
  ASSERT_EQ(RunOn(*dispatcher, dialog->ShowPageAsync(1)), nullptr);
  // The reference is used through paging and searching, so it relies on the body keeping the same
  // grid while its items change.
  auto& grid = *dialog->Body()->Grid();
  ASSERT_EQ(grid.Items().size(), 2u);
  EXPECT_TRUE(grid.IsTicked(grid.Items()[1]));  // in the list already
  grid.SetTicked(grid.Items()[0], true);
  ASSERT_EQ(dialog->Picks().Count(), 1u);
  EXPECT_EQ(dialog->Picks().Picked()[0].Locode, "DEHAM");
  EXPECT_EQ(dialog->AddButton()->Text(), "Add 1 place");
  EXPECT_TRUE(dialog->AddButton()->IsEnabled());
  // The row in the list cannot be unticked into the picks, nor ticked again.
  grid.SetTicked(grid.Items()[1], false);
  // The count stays at 1: the row already in the list affects the picks in neither direction.
  EXPECT_EQ(dialog->Picks().Count(), 1u);

  ASSERT_EQ(RunOn(*dispatcher, dialog->ShowPageAsync(2)), nullptr);
  // Page 2 skips (2 - 1) * 50 = 50 rows.
  EXPECT_EQ(places->asks.back().Skip, 50);
  // The search text is trimmed before it is sent, and a new search starts at the first page again,
  // hence a Skip of 0 after 50.
  ASSERT_EQ(RunOn(*dispatcher, dialog->SearchAsync("  ham ")), nullptr);
  EXPECT_EQ(places->asks.back().Text, "ham");
  EXPECT_EQ(places->asks.back().Skip, 0);
  // The fake answers with the same rows whatever is asked, so Hamburg comes back as a fresh item.
  // Its tick therefore has to come from the kept pick.
  EXPECT_TRUE(grid.IsTicked(grid.Items()[0]));
  grid.SetTicked(grid.Items()[0], false);
  EXPECT_EQ(dialog->Picks().Count(), 0u);
  EXPECT_EQ(dialog->AddButton()->Text(), "Add");
  EXPECT_FALSE(dialog->AddButton()->IsEnabled());
}

TEST_F(PlaceCatalogueTest, OnlyTheNewestPageIsShown) {
  places->holdCatalogue = true;
  auto dialog = Dialog();
  auto first = dialog->ShowPageAsync(1);
  auto second = dialog->ShowPageAsync(2);
  // Both requests are open at once, and heldPages follows the order of asking: 0 is page 1 and 1
  // is page 2.
  ASSERT_EQ(places->heldPages.size(), 2u);
  PlaceCataloguePage newer;
  newer.Rows = ListOf<CatalogueRow>({RowOf(EntryOf("NLRTM", "Rotterdam", "NL"))});
  newer.Total = 80;
  // The later request is answered first. The older answer then arrives last and must be dropped,
  // or it would replace Rotterdam with Hamburg.
  places->heldPages[1].SetResult(newer);
  ASSERT_EQ(RunOn(*dispatcher, second), nullptr);
  PlaceCataloguePage older;
  older.Rows = ListOf<CatalogueRow>({RowOf(EntryOf("DEHAM", "Hamburg", "DE"))});
  places->heldPages[0].SetResult(older);
  ASSERT_EQ(RunOn(*dispatcher, first), nullptr);
  ASSERT_EQ(dialog->Rows().size(), 1u);
  EXPECT_EQ(dialog->Rows()[0].Entry->Locode, "NLRTM");
  EXPECT_EQ(dialog->Page(), 2);
}

TEST_F(PlaceCatalogueTest, AnUnavailablePageShowsItsSentenceInTheFoot) {
  auto dialog = Dialog();
  places->holdCatalogue = true;
  auto page = dialog->ShowPageAsync(1);
  places->heldPages[0].SetException(std::make_exception_ptr(
      LocodeDirectoryUnavailableException("This install has no UN/LOCODE list loaded.")));
  // The failure ends as text in the foot, so the task itself finishes without an error.
  ASSERT_EQ(RunOn(*dispatcher, page), nullptr);
  EXPECT_EQ(dialog->Body()->Foot()->Text(), "This install has no UN/LOCODE list loaded.");
  EXPECT_TRUE(dialog->Rows().empty());
}

TEST_F(PlaceCatalogueTest, AddSendsThePicksOnceAndClosesTheDialog) {
  places->page.Rows = ListOf<CatalogueRow>({RowOf(EntryOf("DEHAM", "Hamburg", "DE"))});
  auto dialog = Dialog();
  tirsane::UiScene scene;
  auto root = std::make_shared<tirsane::Panel>();
  scene.SetRoot(root);
  // The dialog is shown in a scene so that its closing can be seen in the scene's list of dialogs.
  scene.ShowDialog(dialog);
  ASSERT_EQ(RunOn(*dispatcher, dialog->ShowPageAsync(1)), nullptr);
  auto& grid = *dialog->Body()->Grid();
  grid.SetTicked(grid.Items()[0], true);
  int committed = 0;
  auto sub = dialog->Committed.SubscribeScoped(
      [&](const base::wire::RecordList<modules::haulvane::Place>&) { ++committed; });
  // Holding the answer keeps the first add running while the second click arrives.
  places->holdAdd = true;
  dialog->AddButton()->Clicked.Invoke();
  dialog->AddButton()->Clicked.Invoke();
  // The second click starts no further task. The send is already recorded here, before RunWork,
  // because the work begins with the click.
  ASSERT_EQ(work.size(), 1u);
  EXPECT_FALSE(dialog->AddButton()->IsEnabled());
  ASSERT_EQ(places->added.size(), 1u);
  EXPECT_EQ(places->added[0].size(), 1u);
  // An empty answer still counts as done: Committed is raised once, the picks are cleared and the
  // dialog closes.
  places->heldAdds[0].SetResult(ListOf<modules::haulvane::Place>({}));
  RunWork();
  EXPECT_EQ(committed, 1);
  EXPECT_EQ(dialog->Picks().Count(), 0u);
  EXPECT_TRUE(scene.Dialogs().empty());
}

TEST_F(PlaceCatalogueTest, TheDialogDraws) {
  places->home = "US";
  places->countries = {CountryOf("US", "United States"), CountryOf("NL", "Netherlands (the)")};
  places->referenceSize = 116240;
  places->page.Rows = ListOf<CatalogueRow>(
      {RowOf(EntryOf("USLAX", "Los Angeles", "US"), true), RowOf(EntryOf("USLGB", "Long Beach", "US")),
       RowOf(EntryOf("USOAK", "Oakland", "US"), true),
       RowOf(EntryOf("USCHI", "Chicago", "US", LocodeFunctions::Rail | LocodeFunctions::Multimodal)),
       RowOf(EntryOf("USDAL", "Dallas", "US", LocodeFunctions::Multimodal)),
       RowOf(EntryOf("NLRTM", "Rotterdam", "NL"))});
  places->page.Total = 6;
  places->page.InYourList = 2;
  auto dialog = Dialog();
  ASSERT_EQ(RunOn(*dispatcher, dialog->LoadAsync()), nullptr);
  auto& grid = *dialog->Body()->Grid();
  // Row 1 is Long Beach, which is not in the list yet and can be picked, so the picture has
  // listed, picked and plain rows together.
  grid.SetTicked(grid.Items()[1], true);
  tirsane::UiScene scene;
  auto root = std::make_shared<tirsane::Panel>();
  scene.SetRoot(root);
  tirsane::UiElement::Place(*root, tirsane::gfx::Rect::FromXYWH(0, 0, 1000, 700));
  scene.ShowDialog(dialog);
  auto surface = tirsane::gfx::Surface::Create(1000, 700);
  // The first two frames move time on by 0.5 each and the last two by nothing, so the fourth frame
  // is the one saved.
  for (float elapsed : {0.5f, 0.5f, 0.0f, 0.0f}) scene.Render(surface->Canvas(), elapsed);
  // The picture is for looking at; no expectation compares its pixels. QX_TEST_OUTPUT_DIR has to
  // be defined by the build as a string literal.
  surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/haulvane-port-catalogue.png");
}

}  // namespace
}  // namespace haulvane_places_test
