/*
 * Tests the ports list page, its record reader PlaceRecords and the PlaceEditorPage behind it.
 * PlaceRecords is tested directly with hand-made rows and with actions and sections read from the
 * carried ports.view.json, so names in that contract matter here. The page tests go through
 * RequeryAsync and the frame's events, the editor tests through LoadAsync and SaveAsync. All share
 * one fixture whose FakePlaces supplies the answers and keeps what was saved.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "markup/contracts/CarriedContracts.h"
#include "markup/contracts/MainViewContract.h"
#include "markup/frames/MainView.h"
#include "markup/frames/MainViewFrame.h"
#include "markup/frames/RecordForm.h"
#include "modules/haulvane/contracts/exceptions/CountryDirectoryUnavailableException.h"
#include "modules/haulvane/screens/HaulvaneContracts.h"
#include "modules/haulvane/screens/places/PlaceCatalogueDialog.h"
#include "modules/haulvane/screens/places/PlaceEditorPage.h"
#include "modules/haulvane/screens/places/PlacesFakes.h"
#include "modules/haulvane/screens/places/PlacesPage.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/CommandBar.h"
#include "tirsane/controls/CommandBarItem.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/LookupBox.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/ListView.h"

namespace haulvane_places_test {
namespace {

using PlaceRecord = modules::haulvane::Place;

// Country is DE whatever the code says, so a test that cares about the country sets it afterwards.
// The authority is kept with its blanks, which lets tests check the trimming.
PlaceRecord PortOf(std::string locode, std::string name, PlaceKind kind = PlaceKind::Seaport,
                   std::string authority = "") {
  PlaceRecord place;
  place.Locode = std::move(locode);
  place.Name = std::move(name);
  place.Kind = kind;
  place.Authority = std::move(authority);
  place.Country = "DE";
  return place;
}

// Without a trading name the row has no operator at all. With one, such as "HHLA", the registered
// name becomes "Registered HHLA", so a cell reading "HHLA" proves that the trading name was
// chosen.
TerminalRow TerminalRowOf(std::string name, std::string port, std::optional<std::string> tradingName = {}) {
  TerminalRow row;
  row.Terminal = haulvane_network_test::TerminalOf("T-" + name, name, std::move(port));
  // Overwrites whatever TerminalOf put there, so that the rows do not depend on that helper's
  // default.
  row.Terminal->Firms = "";
  if (tradingName) {
    OrganizationSummary operatorSummary;
    operatorSummary.Name = "Registered " + *tradingName;
    operatorSummary.TradingName = *tradingName;
    row.Operator = operatorSummary;
  }
  return row;
}

// Parsed on the first call and kept until the program ends. The two lookups below can therefore
// return references into it.
const markup::MainViewContract& PortsContract() {
  static const markup::MainViewContract contract =
      markup::MainViewContract::Parse(HaulvaneContracts::Carried().Read("ports.view.json"));
  return contract;
}

// Throws when the contract has no such action, so a renamed action fails the test clearly instead
// of yielding a reference to nothing.
const markup::MainViewAction& ActionNamed(const std::string& name) {
  for (const auto& action : PortsContract().Blade().Actions)
    if (action.Name == name) return action;
  throw std::runtime_error("no action " + name);
}

// Sections are found by their visible label, so changing a label in the contract also breaks the
// tests that use it.
const markup::MainViewSection& SectionNamed(const std::string& label) {
  for (const auto& section : PortsContract().Blade().Sections)
    if (section.Label == label) return section;
  throw std::runtime_error("no section " + label);
}

// Shared by the list and editor tests. Unlike the catalogue fixture it does not collect Working; a
// test that needs those tasks subscribes by itself.
class PlacesPageTest : public ::testing::Test {
 protected:
  // Passing false leaves both ports null, which is the page without a database. Each call makes a
  // new page, but all pages of a test share the fake and the dispatcher. The page is given a size
  // so that it can be laid out and drawn.
  std::shared_ptr<PlacesPage> Page(bool withQueries = true) {
    auto page = std::make_shared<PlacesPage>(withQueries ? places : nullptr, withQueries ? places : nullptr);
    page->SetDispatcher(dispatcher);
    tirsane::UiElement::Place(*page, tirsane::gfx::Rect::FromXYWH(0, 0, 1200, 760));
    return page;
  }
  // A list without a message reads as "", so the comparisons need no optional.
  static std::string Empty(const PlacesPage& page) {
    return page.View()->List()->EmptyMessage().value_or("");
  }
  // Gives nullptr when the header lacks the command, so check the result before using it.
  static std::shared_ptr<tirsane::CommandBarItem> CatalogueCommand(const PlacesPage& page) {
    for (const auto& item : page.View()->Frame()->HeaderCommands()->PrimaryItems())
      if (item->Key() == "add-from-catalogue") return item;
    return nullptr;
  }

  std::shared_ptr<FakePlaces> places = std::make_shared<FakePlaces>();
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
};

TEST_F(PlacesPageTest, TerminalsCountByTheirNormalisedPortCode) {
  // Two of the three codes mean Hamburg once normalised, " deham " and "DEHAM"; DEBRV must not be
  // counted.
  std::vector<TerminalRow> terminals{TerminalRowOf("Burchardkai", " deham ", "HHLA"),
                                     TerminalRowOf("Eurogate", "DEBRV"),
                                     TerminalRowOf("Altenwerder", "DEHAM")};
  // Gives the third terminal an operator with a registered name and no trading name, for the
  // fallback checked below.
  terminals[2].Operator = OrganizationSummary{};
  terminals[2].Operator->Name = "CTA GmbH";
  // The records object gets its terminals through this lookup, which is called with an already
  // normalised code. The lambda refers to terminals, so that vector has to outlive records.
  PlacesPage::PlaceRecords records([&](const std::string& locode) {
    std::vector<TerminalRow> at;
    for (const auto& row : terminals)
      if (PlaceRecord::NormaliseLocode(row.Terminal->PortLocode) == locode) at.push_back(row);
    return at;
  });
  const tirsane::Item hamburg(PortOf("DEHAM", "Hamburg", PlaceKind::Seaport, " Port of Hamburg "));
  EXPECT_EQ(records.Cell(hamburg, "termCell"), "2");
  // The authority is trimmed before it opens the sentence: " Port of Hamburg " loses its outer
  // blanks.
  EXPECT_EQ(records.Summary(hamburg), "Port of Hamburg. 2 terminals here.");
  const auto rows = records.SectionRows(hamburg, SectionNamed("Terminals"));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"Burchardkai \u00b7 Marine", "HHLA", "\u2014"}));
  // Without a trading name the registered name stands in.
  EXPECT_EQ(rows[1][1], "CTA GmbH");
  EXPECT_TRUE(records.SectionRows(hamburg, SectionNamed("Place")).empty());
  // The action is refused although the port has terminals, but with another reason than the
  // NoTerminal given to a port without them.
  EXPECT_EQ(records.Refusal(hamburg, ActionNamed("action-1")), PlacesPage::TerminalElsewhere);
}

TEST_F(PlacesPageTest, CellsSummariesAndFiguresOfThePlaces) {
  PlacesPage::PlaceRecords records([](const std::string&) { return std::vector<TerminalRow>{}; });
  // An authority of blanks counts as none: its cell shows the dash, and the summary begins with
  // the kind instead.
  PlaceRecord depot = PortOf("USCHI", "Chicago", PlaceKind::InlandDepot, "   ");
  depot.TimeZone = "";
  depot.Country = "";
  const tirsane::Item row(depot);
  struct CellCase {
    const char* key;
    const char* text;
  };
  for (const CellCase& c : std::vector<CellCase>{{"locode", "USCHI"},
                                                 {"name", "Chicago"},
                                                 {"kind", "Inland depot"},
                                                 {"country", "\u2014"},
                                                 {"tz", "\u2014"},
                                                 {"authority", "\u2014"},
                                                 {"termCell", "0"}})
    EXPECT_EQ(records.Cell(row, c.key), c.text) << c.key;
  EXPECT_EQ(records.Summary(row), "Inland depot. 0 terminals here.");
  EXPECT_EQ(records.Status(row), "In your list");
  // Written as try and catch because the message is checked as well as the type. It has to point
  // to the contract file, where the columns are declared.
  try {
    records.Cell(row, "population");
    FAIL() << "an unknown key is refused";
  } catch (const base::ArgumentOutOfRangeException& error) {
    EXPECT_NE(std::string(error.what()).find("Not a column in ports.view.json."), std::string::npos);
  }
  // One depot, two seaports and one rail terminal, four in all, so each figure below can be
  // counted by hand.
  const std::vector<tirsane::Item> rows{row, tirsane::Item(PortOf("DEHAM", "Hamburg")),
                                        tirsane::Item(PortOf("DEBRV", "Bremerhaven")),
                                        tirsane::Item(PortOf("USJOT", "Joliet", PlaceKind::RailTerminal))};
  EXPECT_EQ(records.Derived("inList", rows), "4");
  EXPECT_EQ(records.Derived("seaports", rows), "2");
  EXPECT_EQ(records.Derived("rail", rows), "1");
  EXPECT_EQ(records.Derived("depots", rows), "1");
  // An unknown figure gives a dash, whereas an unknown cell key throws.
  EXPECT_EQ(records.Derived("other", rows), "\u2014");
  // The search is trimmed and ignores case, so " chic " finds Chicago.
  EXPECT_TRUE(records.Matches(row, " chic "));
  EXPECT_FALSE(records.Matches(row, "hamburg"));
}

TEST_F(PlacesPageTest, PlacesAreNeverDeletedAndATerminallessPortIsRefusedItsTerminalAction) {
  auto page = Page();
  places->places = {PortOf("DEHAM", "Hamburg")};
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  // The host has not handed over the terminals list yet: no place has a terminal.
  PlacesPage::PlaceRecords records({});
  const tirsane::Item hamburg(PortOf("DEHAM", "Hamburg"));
  // A lookup that was not supplied reads as no terminals, so cells and summary still work before
  // the host connects it.
  EXPECT_EQ(records.Cell(hamburg, "termCell"), "0");
  EXPECT_EQ(records.Summary(hamburg), "Seaport. 0 terminals here.");
  EXPECT_EQ(records.Refusal(hamburg, ActionNamed("action-1")), PlacesPage::NoTerminal);
  // With the contract's own refusals removed the answer stays the same, so this refusal does not
  // depend on the contract's wording.
  markup::MainViewAction bare = ActionNamed("action-1");
  bare.Refusals.clear();
  EXPECT_EQ(records.Refusal(hamburg, bare), PlacesPage::NoTerminal);
  EXPECT_EQ(records.Refusal(hamburg, ActionNamed("delete")), PlacesPage::NotDecided);
  // Bulk delete is barred just as the single one is, while clearing the selection stays possible.
  EXPECT_FALSE(records.CanBulk(hamburg, "delete"));
  EXPECT_TRUE(records.CanBulk(hamburg, "clear"));

  const auto& list = page->View()->List();
  // A row is selected first, so that the delete below has a record to act on and the missing
  // dialog is not merely due to an empty selection.
  list->SetSelectedItem(list->Items().at(0));
  page->View()->Frame()->ActionInvoked.Invoke("delete");
  EXPECT_EQ(page->OpenDialog(), nullptr);
}

TEST_F(PlacesPageTest, ComposedPortsOpenTheEditorAndTheCatalogue) {
  auto page = Page();
  EXPECT_EQ(Empty(*page), PlacesPage::NoneYet);
  ASSERT_NE(CatalogueCommand(*page), nullptr);
  EXPECT_TRUE(CatalogueCommand(*page)->IsEnabled);
  // An empty entry asks for a new place, a filled one for editing that place.
  std::vector<std::optional<PlaceRecord>> asked;
  auto sub = page->EditorRequested.SubscribeScoped(
      [&](const std::optional<PlaceRecord>& place) { asked.push_back(place); });
  std::vector<base::Task<>> work;
  auto working = page->Working.SubscribeScoped([&](base::Task<> task) { work.push_back(std::move(task)); });
  places->places = {PortOf("DEHAM", "Hamburg")};
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  // The primary button comes first and the edit action second, which fixes the order in asked:
  // entry 0 is empty and entry 1 is Hamburg.
  page->View()->Frame()->PrimaryInvoked.Invoke();
  const auto& list = page->View()->List();
  list->SetSelectedItem(list->Items().at(0));
  page->View()->Frame()->ActionInvoked.Invoke("edit");
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_FALSE(asked[0].has_value());
  EXPECT_EQ(asked[1]->Locode, "DEHAM");

  page->View()->Frame()->CommandInvoked.Invoke("add-from-catalogue");
  ASSERT_NE(page->OpenCatalogueDialog(), nullptr);
  // Opening the catalogue hands its load to the page's Working. Once that one task has run,
  // exactly one catalogue request has been made.
  ASSERT_EQ(work.size(), 1u);
  ASSERT_EQ(RunOn(*dispatcher, work[0]), nullptr);
  EXPECT_EQ(places->asks.size(), 1u);
}

TEST_F(PlacesPageTest, WithoutAQueryPortNothingOpensAndAnUnreachableLoadIsTheEmptyMessage) {
  // Without ports the page still builds and explains itself, but neither the primary button nor
  // the catalogue command can be used, and opening the catalogue directly yields nullptr.
  auto page = Page(false);
  EXPECT_EQ(Empty(*page), "No database is connected, so there are no places to list.");
  EXPECT_FALSE(page->View()->Frame()->PrimaryButton()->IsEnabled());
  EXPECT_FALSE(CatalogueCommand(*page)->IsEnabled);
  EXPECT_EQ(page->OpenCatalogue(), nullptr);

  auto composed = Page();
  // The fake uses this failure up on the first query. The first requery therefore shows the
  // sentence, and the second finds an empty list and must replace it with the usual message.
  places->listFailure = Unreachable("The install at example.test cannot be reached.");
  ASSERT_EQ(RunOn(*dispatcher, composed->RequeryAsync()), nullptr);
  EXPECT_EQ(Empty(*composed), "The install at example.test cannot be reached.");
  // A failed list does not block the catalogue; having the ports is enough.
  EXPECT_NE(composed->OpenCatalogue(), nullptr);
  ASSERT_EQ(RunOn(*dispatcher, composed->RequeryAsync()), nullptr);
  EXPECT_EQ(Empty(*composed), PlacesPage::NoneYet);
}

TEST_F(PlacesPageTest, TheListDrawsWithItsBlade) {
  auto page = Page();
  // Supplied before the requery so that the rows and the blade can show the terminals. "deham" in
  // small letters is meant to belong to Hamburg too.
  page->SetTerminalRows([] {
    return std::vector<TerminalRow>{TerminalRowOf("Burchardkai", "DEHAM", "HHLA"),
                                    TerminalRowOf("Eurogate Container Terminal", "DEHAM", "Eurogate"),
                                    TerminalRowOf("Tollerort", "deham")};
  });
  places->places = {PortOf("DEHAM", "Hamburg", PlaceKind::Seaport, "Hamburg Port Authority"),
                    PortOf("DEBRV", "Bremerhaven", PlaceKind::Seaport, "bremenports"),
                    PortOf("USCHI", "Chicago", PlaceKind::RailTerminal),
                    PortOf("DEDUI", "Duisburg", PlaceKind::InlandDepot)};
  places->places[0].TimeZone = "Europe/Berlin";
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  const auto& list = page->View()->List();
  // Selecting the first place opens its blade, which is why Hamburg alone gets a time zone and has
  // terminals.
  list->SetSelectedItem(list->Items().at(0));
  SavePage(page, "haulvane-ports.png");
}

// Whether some text of the tree reads exactly so.
bool Shows(const std::shared_ptr<tirsane::UiElement>& root, const std::string& text) {
  // Looks at the element itself first, then goes down through its children depth first and stops
  // at the first match. The whole text must be equal; part of it is not enough. The root must not
  // be null.
  if (const auto* block = dynamic_cast<const tirsane::TextBlock*>(root.get()))
    if (block->Text() == text) return true;
  if (const auto* label = dynamic_cast<const tirsane::Label*>(root.get()))
    if (label->Text() == text) return true;
  for (const auto& child : root->Children())
    if (Shows(child, text)) return true;
  return false;
}

using PlaceEditorTest = PlacesPageTest;

// The suite name is an alias of the list fixture, so these tests have the same members but are
// reported under their own name.
TEST_F(PlaceEditorTest, ANewPortAndAStoredOne) {
  // The arguments are the query port, the place, the names of its terminals and the command port.
  // No place means a new one, which starts as a seaport with a code that can be typed.
  auto fresh = std::make_shared<PlaceEditorPage>(places, std::nullopt, std::nullopt, places);
  EXPECT_TRUE(Shows(fresh, "New port"));
  EXPECT_EQ(fresh->Functions()->Text(), "Seaport");
  EXPECT_TRUE(fresh->Locode()->IsEnabled());
  EXPECT_TRUE(fresh->Terminals()->Items().empty());

  PlaceRecord depot = PortOf("USCHI", "Chicago", PlaceKind::InlandDepot, "CenterPoint");
  auto stored = std::make_shared<PlaceEditorPage>(places, depot,
                                                  std::vector<std::string>{"BNSF Logistics Park"}, places);
  EXPECT_TRUE(Shows(stored, "USCHI \u00b7 Chicago"));
  // The code of a stored place is locked; its other fields are filled from the record.
  EXPECT_FALSE(stored->Locode()->IsEnabled());
  EXPECT_EQ(stored->Functions()->Text(), "Inland depot");
  EXPECT_EQ(stored->Authority()->Text(), "CenterPoint");
  ASSERT_EQ(stored->Terminals()->Items().size(), 1u);
  // Reading the form back has to give the same kind, so that opening and saving a depot does not
  // turn it into a seaport.
  EXPECT_EQ(stored->Read().Kind, PlaceKind::InlandDepot);
}

TEST_F(PlaceEditorTest, AFailedCountryDirectoryStillSavesThePlacesCountryAndItsKind) {
  places->countryFailure =
      std::make_exception_ptr(CountryDirectoryUnavailableException("No country list is loaded."));
  PlaceRecord rail = PortOf("NLRTM", "Rotterdam", PlaceKind::RailTerminal);
  // Differs from the DE that PortOf sets, so the saved "NL" can only have come from this record.
  rail.Country = "NL";
  auto page = std::make_shared<PlaceEditorPage>(places, rail, std::nullopt, places);
  page->SetDispatcher(dispatcher);
  std::vector<bool> closed;
  auto sub = page->Closed.SubscribeScoped([&](bool saved) { closed.push_back(saved); });
  // A failed directory does not fail the load; its sentence is kept as CountryProblem and the
  // lookup stays without rows.
  ASSERT_EQ(RunOn(*dispatcher, page->LoadAsync()), nullptr);
  EXPECT_EQ(page->CountryProblem(), "No country list is loaded.");
  EXPECT_TRUE(page->Country()->Rows().empty());
  // With no rows to choose from, the country has to be taken from the place being edited, or the
  // save would lose it.
  ASSERT_EQ(RunOn(*dispatcher, page->SaveAsync()), nullptr);
  ASSERT_EQ(places->saved.size(), 1u);
  EXPECT_EQ(places->saved[0].Country, "NL");
  EXPECT_EQ(places->saved[0].Kind, PlaceKind::RailTerminal);
  // Closed is raised exactly once, with true for a saved place.
  EXPECT_EQ(closed, std::vector<bool>{true});
}

TEST_F(PlaceEditorTest, CountriesArriveAndARefusalStaysInTheFooter) {
  places->countries = {CountryOf("DE", "Germany"), CountryOf("NL", "Netherlands (the)")};
  places->saveRefusal = "That code is already in your list.";
  auto page = std::make_shared<PlaceEditorPage>(places, PortOf("DEHAM", "Hamburg"), std::nullopt, places);
  page->SetDispatcher(dispatcher);
  ASSERT_EQ(RunOn(*dispatcher, page->LoadAsync()), nullptr);
  EXPECT_EQ(page->CountryProblem(), std::nullopt);
  EXPECT_EQ(page->Country()->Rows().size(), 2u);
  // DE is the place's own country and the first of the two loaded, hence index 0.
  EXPECT_EQ(page->Country()->SelectedIndex(), 0);
  page->Name()->SetText("Hamburg Hafen");
  std::vector<bool> closed;
  auto sub = page->Closed.SubscribeScoped([&](bool saved) { closed.push_back(saved); });
  ASSERT_EQ(RunOn(*dispatcher, page->SaveAsync()), nullptr);
  // A refused save must leave the editor open, so that the typed text is kept and the reason can
  // be read.
  EXPECT_TRUE(closed.empty());
  EXPECT_EQ(page->LastRefusal(), "That code is already in your list.");
  // The fake records the place before it refuses, so the edited name can be checked although
  // nothing was accepted.
  EXPECT_EQ(places->saved.at(0).Name, "Hamburg Hafen");
  EXPECT_EQ(places->saved.at(0).Country, "DE");

  // Drawn after the refusal, so that the footer in the picture carries the sentence.
  SavePage(page, "haulvane-port-editor.png");
}

TEST_F(PlaceEditorTest, ACommandPortIsRequired) {
  try {
    // The command port is the last argument, and the constructor itself refuses null. The mistake
    // shows when the page is built and not at the first save.
    PlaceEditorPage page(places, std::nullopt, std::nullopt, nullptr);
    FAIL();
  } catch (const base::ArgumentNullException& error) {
    EXPECT_NE(std::string(error.what()).find("writes go through IPlaceCommands"), std::string::npos);
  }
}

}  // namespace
}  // namespace haulvane_places_test
