/*
 * Checks the cities page in two ways: CityRecords alone, for the text and rules of one row, and a
 * whole CitiesPage over the in-memory fakes, for loading, filtering, writing and opening the
 * catalogue. Data goes from the FakeCities listing through RequeryAsync into the grid, where a
 * test selects a row and raises the frame's events as a user would. Tasks the page starts by
 * itself arrive through its Working event and wait in a queue, so nothing a click starts counts as
 * finished until RunWork has run. Loads and writes can be held open, which lets a test choose the
 * order in which answers come back.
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
#include "modules/haulvane/contracts/exceptions/PostalCodeDirectoryUnavailableException.h"
#include "modules/haulvane/screens/HaulvaneContracts.h"
#include "modules/haulvane/screens/area/AreaFakes.h"
#include "modules/haulvane/screens/area/CitiesPage.h"
#include "modules/haulvane/screens/area/CityCatalogueDialog.h"
#include "tirsane/controls/CommandBar.h"
#include "tirsane/controls/CommandBarItem.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/FilterStrip.h"
#include "tirsane/maps/PostalCodePicker.h"

namespace haulvane_area_test {
namespace {

// Parsed once, on the first call, and kept for the whole run. References taken from it, such as
// the action that CityAction returns, therefore outlive the test that asked for them.
const markup::MainViewContract& CitiesContract() {
  static const markup::MainViewContract contract =
      markup::MainViewContract::Parse(HaulvaneContracts::Carried().Read("cities.view.json"));
  return contract;
}

// Finds a blade action by its contract name. An unknown name throws instead of returning a
// default, so a renamed action in the contract stops the test at once.
const markup::MainViewAction& CityAction(const std::string& name) {
  for (const auto& action : CitiesContract().Blade().Actions)
    if (action.Name == name) return action;
  throw std::runtime_error("no action " + name);
}

// Each test gets fresh fakes, a fresh dispatcher and an empty work queue, so counters such as
// cityLists start again from zero.
class CitiesPageTest : public ::testing::Test {
 protected:
  // Builds a page whose ports can be left out: one flag nulls both city ports, the other all three
  // area ports. The same fake stands behind each group, so a write and the listing that follows it
  // are seen by one object.
  std::shared_ptr<CitiesPage> Page(bool withCities = true, bool withArea = true) {
    auto page = std::make_shared<CitiesPage>(withCities ? cities : nullptr, withCities ? cities : nullptr,
                                             withArea ? area : nullptr, withArea ? area : nullptr,
                                             withArea ? area : nullptr);
    page->SetDispatcher(dispatcher);
    // Work the page starts without handing a task to its caller is only collected here. The
    // subscription is stored in the fixture because a scoped one ends with its handle, and the
    // queue would then stay empty.
    subscriptions.push_back(
        page->Working.SubscribeScoped([this](base::Task<> task) { work.push_back(std::move(task)); }));
    tirsane::UiElement::Place(*page, tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
    return page;
  }
  // Runs the queued tasks in order and expects no error from any of them. The loop goes by index
  // and reads the size again each time, because a task may queue another one while it runs, which
  // could invalidate an iterator.
  void RunWork() {
    for (std::size_t i = 0; i < work.size(); ++i) ASSERT_EQ(RunOn(*dispatcher, work[i]), nullptr);
    work.clear();
  }
  // Folds "no message" into an empty string, so a test can compare text directly. It can't tell a
  // missing message from an empty one.
  static std::string Empty(const CitiesPage& page) {
    return page.View()->List()->EmptyMessage().value_or("");
  }
  // Looks the command up by key and not by position. Gives null when the header lacks it, and the
  // tests dereference the result directly, so they rely on the command being there even when it is
  // disabled.
  static std::shared_ptr<tirsane::CommandBarItem> AddCity(const CitiesPage& page) {
    for (const auto& item : page.View()->Frame()->HeaderCommands()->PrimaryItems())
      if (item->Key() == CitiesPage::CatalogueCommand) return item;
    return nullptr;
  }
  // The index counts the rows now in the grid, after segment filtering, and not the rows of the
  // listing. An index past the end throws from at().
  static void Select(const CitiesPage& page, std::size_t index) {
    const auto& list = page.View()->List();
    list->SetSelectedItem(list->Items().at(index));
  }

  // Shared with the pages, so a test can change answers, failures and holds after the page is
  // built and the next load sees them.
  std::shared_ptr<FakeCities> cities = std::make_shared<FakeCities>();
  std::shared_ptr<FakeArea> area = std::make_shared<FakeArea>();
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  std::vector<base::Task<>> work;
  std::vector<base::EventSubscription> subscriptions;
  // Used without any page: cell text, labels, refusals and matching depend only on the row passed
  // in.
  CitiesPage::CityRecords records;
};

TEST_F(CitiesPageTest, CellsOfOneCity) {
  // A city in service with two reasons and three postal codes, built so that most columns have
  // something to show.
  const tirsane::Item plano(ViewOf(CityOf("4858016", "Plano", "Collin County", false, "USPLN"),
                                   {"Dallas CBSA", "25 mi of USDAL"}, {"75023", "75024", "75091"}));
  struct CellCase {
    const char* key;
    const char* text;
  };
  // Pairs each column key with its text. Values the city lacks read as a dash, as lsad does for an
  // incorporated place; several reasons are joined with a middle dot; and heldBy counts the codes
  // that have a holder against all three.
  for (const CellCase& c : std::vector<CellCase>{{"name", "Plano"},
                                                 {"st", "TX"},
                                                 {"kind", "City"},
                                                 {"lsad", "\u2014"},
                                                 {"county", "Collin County"},
                                                 {"cbsa", "Dallas-Fort Worth-Arlington, TX"},
                                                 {"geoid", "4858016"},
                                                 {"locode", "USPLN"},
                                                 {"codes", "3"},
                                                 {"heldBy", "1 of 3"},
                                                 {"reason", "Dallas CBSA \u00b7 25 mi of USDAL"},
                                                 {"fn", "\u2014"},
                                                 {"population", "\u2014"}})
    EXPECT_EQ(records.Cell(plano, c.key), c.text) << c.key;
  EXPECT_EQ(
      records.Summary(plano),
      "Incorporated place in Collin County, 3 postal codes. In through Dallas CBSA \u00b7 25 mi of USDAL.");
  EXPECT_EQ(records.Status(plano), "In service area");
  // Caught by hand because the message is checked too, which EXPECT_THROW can't do. FAIL() ends
  // the test if the unknown key is accepted.
  try {
    records.Cell(plano, "zones");
    FAIL();
  } catch (const base::ArgumentOutOfRangeException& error) {
    EXPECT_NE(std::string(error.what()).find("Not a key in cities.view.json."), std::string::npos);
  }
}

TEST_F(CitiesPageTest, ReasonsCountiesAndCodesInTheSummary) {
  // An excluded place with no reason left, which is also census-designated. The missing reason
  // shows as a dash both in the reason cell and inside the summary sentence, and a single code
  // gives the singular "1 postal code".
  const tirsane::Item excluded(
      ViewOf(CityOf("4819000", "Dallas", "Dallas County", true), {}, {"75201"}, true));
  EXPECT_EQ(records.Cell(excluded, "reason"), "Excluded \u00b7 was \u2014");
  EXPECT_EQ(records.Cell(excluded, "kind"), "Unincorporated");
  EXPECT_EQ(records.Cell(excluded, "lsad"), "CDP");
  EXPECT_EQ(records.Status(excluded), "Excluded");
  EXPECT_EQ(records.Summary(excluded),
            "Census-designated place in Dallas County, 1 postal code. Excluded; \u2014 would bring it in.");
  struct CountyCase {
    const char* county;
    const char* reads;
  };
  // The word County appears once whether or not the stored name has it: "Dallas County" and
  // "Dallas" both read "in Dallas County". These rows have no postal codes, which gives "owns
  // nothing" and the plural "0 postal codes".
  for (const CountyCase& c : std::vector<CountyCase>{
           {"Dallas County", "in Dallas County, "}, {"Dallas", "in Dallas County, "}, {"", "in  County, "}}) {
    const tirsane::Item row(ViewOf(CityOf("1", "Irving", c.county), {"added individually"}));
    EXPECT_NE(records.Summary(row)->find(c.reads), std::string::npos) << c.county;
    EXPECT_EQ(records.Cell(row, "heldBy"), "owns nothing");
    EXPECT_NE(records.Summary(row)->find(", 0 postal codes."), std::string::npos);
  }
  // A county made only of spaces counts as missing, so the cell shows the dash and not a blank.
  const tirsane::Item blank(ViewOf(CityOf("2", "Hutchins", " "), {}));
  EXPECT_EQ(records.Cell(blank, "county"), "\u2014");
}

TEST_F(CitiesPageTest, ActionsLabelsAndRefusalsFollowTheRow) {
  // Three rows that differ only in why they are in or out: by their own rule, through a wider
  // rule, and excluded although a wider rule covers them.
  const tirsane::Item own(ViewOf(CityOf("1", "Irving"), {"added individually"}));
  const tirsane::Item member(ViewOf(CityOf("2", "Plano"), {"Dallas CBSA"}));
  const tirsane::Item excluded(ViewOf(CityOf("3", "Dallas"), {"Dallas CBSA"}, {}, true));
  // The first action depends on the reason. A city added individually has a rule of its own to
  // remove, while one that came in through a CBSA can only be excluded.
  EXPECT_EQ(records.ActionLabel(own, CityAction("action-0")), "Remove");
  EXPECT_EQ(records.ActionLabel(member, CityAction("action-0")), "Exclude");
  EXPECT_EQ(records.ActionLabel(own, CityAction("action-1")), "Include");
  // A refusal is the sentence shown to the user, and nullopt means the action is allowed. Each
  // refusal names the opposite action as the way out.
  EXPECT_EQ(records.Refusal(excluded, CityAction("action-0")), "Already excluded. Include brings it back.");
  EXPECT_EQ(records.Refusal(member, CityAction("action-1")),
            "Inside the service area. Exclude takes it out.");
  EXPECT_EQ(records.Refusal(member, CityAction("action-0")), std::nullopt);
  // Nullopt and a dash mean different things: a member has no "Excluded by" value at all, while an
  // excluded city has the entry with nothing to fill it.
  EXPECT_EQ(records.Pair(excluded, {"Reason"}), "\u2014");
  EXPECT_EQ(records.Pair(member, {"Reason"}), "Dallas CBSA");
  EXPECT_EQ(records.Pair(member, {"Excluded by"}), std::nullopt);
  EXPECT_EQ(records.Pair(excluded, {"Excluded by"}), "\u2014");
}

TEST_F(CitiesPageTest, SearchMatchesNamesCountiesAndPostalCodePrefixes) {
  const tirsane::Item dallas(ViewOf(CityOf("1", "Dallas"), {}, {"75201", "75202"}));
  const tirsane::Item frisco(ViewOf(CityOf("2", "Frisco", "Collin County"), {}, {"75034"}));
  const tirsane::Item denton(ViewOf(CityOf("3", "Denton", "Denton County"), {}, {"76201"}));
  struct SearchCase {
    const char* query;
    bool dallas, frisco, denton;
  };
  // Digits match only the start of a postal code: "7520" finds Dallas by 75201 but not Frisco's
  // 75034, and "201" finds nobody although 76201 ends with it. Text ignores case and also looks at
  // the county, so "COLLIN" finds Frisco. A query of spaces filters nothing out.
  for (const SearchCase& c : std::vector<SearchCase>{{"75", true, true, false},
                                                     {"7520", true, false, false},
                                                     {"dal", true, false, false},
                                                     {"COLLIN", false, true, false},
                                                     {"201", false, false, false},
                                                     {"  ", true, true, true}}) {
    EXPECT_EQ(records.Matches(dallas, c.query), c.dallas) << c.query;
    EXPECT_EQ(records.Matches(frisco, c.query), c.frisco) << c.query;
    EXPECT_EQ(records.Matches(denton, c.query), c.denton) << c.query;
  }
}

TEST_F(CitiesPageTest, SegmentsHideRowsButCountEveryCityInside) {
  // Three cities inside and one excluded, with one LOCODE and one census-designated place among
  // them, so the segments have something to separate.
  cities->cities.Rows =
      ListOf<CityView>({ViewOf(CityOf("1", "Dallas", "Dallas County", false, "USDAL"), {"a"}),
                        ViewOf(CityOf("2", "Lancaster"), {"a"}),
                        ViewOf(CityOf("3", "Cockrell Hill", "Dallas County", true), {"a"}),
                        ViewOf(CityOf("4", "Seagoville"), {"a"}, {}, true)});
  cities->cities.Rules = 1234;
  cities->cities.Edition = "2024";
  auto page = Page();
  // Before the first load the grid says it is reading, so an unloaded page isn't mistaken for an
  // empty service area.
  EXPECT_EQ(Empty(*page), CitiesPage::Reading);
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  EXPECT_EQ(page->View()->List()->Items().size(), 4u);
  const auto& segments = page->View()->Strip()->Segments();
  EXPECT_EQ(segments->Items(), CitiesPage::Segments());
  segments->SetSelectedIndex(1);
  EXPECT_EQ(page->View()->List()->Items().size(), 1u);
  // Four rows less the excluded Seagoville gives 3. The figure is taken from the whole listing, so
  // it stays 3 while the segments show 1, 3 and 1 rows.
  EXPECT_EQ(page->Records().Derived("count", {}), "3");
  segments->SetSelectedIndex(2);
  EXPECT_EQ(page->View()->List()->Items().size(), 3u);
  segments->SetSelectedIndex(3);
  EXPECT_EQ(page->View()->List()->Items().size(), 1u);
  // Numbers get a thousands separator, so 1234 reads "1,234"; the edition is text and passes
  // through unchanged.
  EXPECT_EQ(page->Records().Derived("rules", {}), "1,234");
  EXPECT_EQ(page->Records().Derived("edition", {}), "2024");
  EXPECT_EQ(page->Records().Derived("count", {}), "3");
  EXPECT_TRUE(AddCity(*page)->IsEnabled);
  EXPECT_TRUE(AddCity(*page)->Tooltip.empty());
}

TEST_F(CitiesPageTest, IncludeAndExcludeWriteOnceAndARefusalIsTheBladesNote) {
  cities->cities.Rows = ListOf<CityView>({ViewOf(CityOf("1", "Irving"), {"added individually"}),
                                          ViewOf(CityOf("2", "Dallas"), {"x"}, {}, true)});
  auto page = Page();
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  Select(*page, 0);
  // With the answer held back, the second exclude arrives while the first is still under way. Only
  // one write may reach the port, otherwise a double click would store the change twice.
  cities->holdWrites = true;
  page->View()->Frame()->ActionInvoked.Invoke("action-1");  // an include for a member does nothing
  page->View()->Frame()->ActionInvoked.Invoke("action-0");
  page->View()->Frame()->ActionInvoked.Invoke("action-0");
  EXPECT_EQ(cities->excludes, std::vector<std::string>{"1"});
  EXPECT_TRUE(cities->includes.empty());
  // Noted before the answer arrives: a refused write changed nothing, so it must not cause another
  // listing.
  const int lists = cities->cityLists;
  // Index 0 is the exclude, since the include on a member never reached the port. A string as the
  // result is a refusal, and its text becomes LastWrite.
  cities->heldWrites[0].SetResult(std::string("A city kept by its own rule is removed on Service area."));
  RunWork();
  EXPECT_EQ(page->LastWrite(), "A city kept by its own rule is removed on Service area.");
  EXPECT_EQ(cities->cityLists, lists);

  // The accepted case: no refusal is left in LastWrite, and exactly one new listing follows, so
  // the grid shows what was stored.
  cities->holdWrites = false;
  Select(*page, 1);
  page->View()->Frame()->ActionInvoked.Invoke("action-1");
  RunWork();
  EXPECT_EQ(cities->includes, std::vector<std::string>{"2"});
  EXPECT_EQ(page->LastWrite(), std::nullopt);
  EXPECT_EQ(cities->cityLists, lists + 1);
}

TEST_F(CitiesPageTest, OnlyTheLoadStartedLastIsShown) {
  auto page = Page();
  // Both loads stay open, so the test can answer them in reverse order.
  cities->holdCities = true;
  auto first = page->RequeryAsync();
  auto second = page->RequeryAsync();
  CityListing newer;
  newer.Rows = ListOf<CityView>({ViewOf(CityOf("2", "Plano"), {"x"})});
  cities->heldCities[1].SetResult(newer);
  ASSERT_EQ(RunOn(*dispatcher, second), nullptr);
  CityListing older;
  older.Rows = ListOf<CityView>({ViewOf(CityOf("1", "Irving"), {"x"}), ViewOf(CityOf("3", "Allen"), {"x"})});
  // The older answer arrives last and has two rows. If the page took whatever came last, it would
  // show Irving and Allen instead of Plano.
  cities->heldCities[0].SetResult(older);
  ASSERT_EQ(RunOn(*dispatcher, first), nullptr);
  ASSERT_EQ(page->Rows().size(), 1u);
  EXPECT_EQ(page->Rows()[0].City->Name, "Plano");
}

TEST_F(CitiesPageTest, FailuresAndMissingPorts) {
  // Runs before the other pages because they share the fake: cityLists is still 0 only if a page
  // without ports asks for nothing.
  auto bare = Page(false, false);
  EXPECT_EQ(Empty(*bare), CitiesPage::NoServiceArea);
  ASSERT_EQ(RunOn(*dispatcher, bare->RequeryAsync()), nullptr);
  EXPECT_EQ(cities->cityLists, 0);

  // Listing cities works without the area ports, but adding does not: the command stays visible,
  // disabled, with a tooltip that gives the reason, and opening the catalogue directly returns
  // null.
  auto noArea = Page(true, false);
  ASSERT_EQ(RunOn(*dispatcher, noArea->RequeryAsync()), nullptr);
  EXPECT_FALSE(AddCity(*noArea)->IsEnabled);
  EXPECT_EQ(AddCity(*noArea)->Tooltip, CitiesPage::CatalogueNeeds);
  EXPECT_EQ(noArea->OpenCatalogue(), nullptr);

  auto page = Page();
  // RequeryAsync completes without an error although the port fails. The message ends up as the
  // grid's empty text, and Reach has no value.
  cities->cityFailure =
      std::make_exception_ptr(PostalCodeDirectoryUnavailableException("No postal-code directory is loaded."));
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  EXPECT_EQ(Empty(*page), "No postal-code directory is loaded.");
  EXPECT_EQ(page->Reach(), std::nullopt);
  cities->cityFailure = Unreachable("The install cannot be reached.");
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  EXPECT_EQ(Empty(*page), "The install cannot be reached.");
  area->reach = ServiceAreaReach{true, false};
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  EXPECT_FALSE(AddCity(*page)->IsEnabled);
}

TEST_F(CitiesPageTest, PrimaryGoesToTheServiceAreaAndTheHeaderOpensTheCatalogue) {
  auto page = Page();
  std::vector<std::string> asked;
  auto sub =
      page->NavigateRequested.SubscribeScoped([&](const std::string& label) { asked.push_back(label); });
  // The page doesn't navigate itself. It raises the label of the wanted screen and leaves the move
  // to whoever listens.
  page->View()->Frame()->PrimaryInvoked.Invoke();
  EXPECT_EQ(asked, std::vector<std::string>{"Service area"});
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  page->View()->Frame()->CommandInvoked.Invoke(CitiesPage::CatalogueCommand);
  ASSERT_NE(page->OpenCatalogueDialog(), nullptr);
  // Opening the catalogue must not query the directory; a search waits until something has been
  // typed.
  EXPECT_TRUE(area->searches.empty());
}

TEST_F(CitiesPageTest, TheBladeShowsThePostalCodes) {
  cities->cities.Rows = ListOf<CityView>(
      {ViewOf(CityOf("4819000", "Dallas", "Dallas County", false, "USDAL"), {"Dallas CBSA", "25 mi of USDAL"},
              {"75201", "75202", "75204", "75211", "75212"}),
       ViewOf(CityOf("4858016", "Plano", "Collin County", false, "USPLN"), {"Dallas CBSA"},
              {"75023", "75024"}),
       ViewOf(CityOf("4815976", "Cockrell Hill", "Dallas County", true), {"added individually"}, {"75211"}),
       ViewOf(CityOf("4866644", "Seagoville"), {"Dallas CBSA"}, {"75159"}, true)});
  cities->cities.Rules = 3;
  cities->cities.Edition = "TIGER 2024";
  auto page = Page();
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  Select(*page, 0);
  // The postal codes are expected in the blade's last section, so a section added after it in the
  // contract would break this lookup.
  const auto& section = CitiesContract().Blade().Sections.back();
  auto picker = std::dynamic_pointer_cast<tirsane::maps::PostalCodePicker>(
      page->PostalCodes(*page->Selected(), section));
  ASSERT_NE(picker, nullptr);
  EXPECT_TRUE(picker->IsReadOnly());
  EXPECT_EQ(picker->Rows().size(), 5u);
  EXPECT_EQ(picker->Codes().size(), 5u);
  // Index 3 is 75211, a code that Cockrell Hill lists as well. The picker shows who holds it, and
  // is read-only here.
  EXPECT_EQ(picker->Rows()[3].HeldBy, "Dallas core");
  SavePage(page, "haulvane-cities.png");
}

}  // namespace
}  // namespace haulvane_area_test
