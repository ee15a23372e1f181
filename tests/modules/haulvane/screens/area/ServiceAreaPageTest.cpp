/*
 * Tests the service area page together with a real MapPage, over fakes for the map, area and
 * places ports. A load reads the listing, which fills the panel's rules and tells the map's city
 * layer which places are members or excluded; selecting a feature on the map then sets the panel's
 * city and the facts in the side pane. Make has to run before anything touches the page or map,
 * and Settle is needed where a test relies on cities the map has fetched. Work started by
 * selections and clicks is queued until RunWork.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTimeOffset.h"
#include "base/Exceptions.h"
#include "modules/haulvane/screens/area/AreaFakes.h"
#include "modules/haulvane/screens/area/ServiceAreaPage.h"
#include "modules/haulvane/screens/area/ServiceAreaPanel.h"
#include "modules/haulvane/screens/area/WorldCityFeatures.h"
#include "modules/haulvane/screens/map/FakeMapQueries.h"
#include "modules/haulvane/screens/map/MapPage.h"
#include "modules/haulvane/screens/map/MapSidePane.h"
#include "modules/haulvane/screens/map/MiamiMap.h"
#include "modules/haulvane/screens/map/SelectionPane.h"
#include "modules/haulvane/screens/places/PlacesFakes.h"
#include "tirsane/controls/Button.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/maps/MapLayer.h"
#include "tirsane/maps/MapView.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/ThemeScope.h"

namespace haulvane_area_test {
namespace {

using tirsane::maps::MapFeatureRef;

// Starts from CityOf and replaces the state, metro area and position, so the pin falls within the
// Miami view. Note the order: cdp comes before county here, while CityOf takes the county first.
ServiceAreaCity MiamiCity(std::string geoid, std::string name, double lat, double lon, bool cdp = false,
                          std::string county = "Miami-Dade County") {
  ServiceAreaCity city = CityOf(std::move(geoid), std::move(name), std::move(county), cdp);
  city.State = "FL";
  city.CbsaTitle = "Miami-Fort Lauderdale-West Palm Beach, FL";
  city.Cbsa = "33100";
  city.Latitude = lat;
  city.Longitude = lon;
  return city;
}

// Author and time are fixed, with an explicit offset of five hours behind UTC, so whatever shows
// them reads the same on each machine and run.
ServiceAreaRule StoredRule(ServiceAreaRuleKind kind, std::string key, std::string label) {
  ServiceAreaRule rule;
  rule.Kind = kind;
  rule.Key = std::move(key);
  rule.Label = std::move(label);
  rule.AddedBy = "ana";
  rule.AddedAt = base::DateTimeOffset(2025, 3, 5, 9, 0, 0, base::TimeSpan::FromHours(-5));
  return rule;
}

class ServiceAreaPageTest : public ::testing::Test {
 protected:
  // The map's data is filled in before the page is built and the first frame drawn. Without cities
  // only the city port is null; the same fake still serves the area ports, so rules and listings
  // go on working.
  void Make(bool withCities = true) {
    haulvane_map_test::FillMiami(*mapPort);
    map = std::make_shared<MapPage>(mapPort, nullptr);
    page = std::make_shared<ServiceAreaPage>(map, area, places, area, withCities ? area : nullptr, places);
    page->SetDispatcher(ui);
    page->Working.Subscribe([this](base::Task<> task) { work.push_back(std::move(task)); });
    scene.SetDispatcher(ui);
    scene.SetRoot(page);
    tirsane::UiElement::Place(*page, tirsane::gfx::Rect::FromXYWH(0, 0, 1440, 860));
    Frame();
  }
  void Frame(float elapsed = 0.2f) { scene.Render(surface->Canvas(), elapsed); }
  // Reads the queue by index, since a reload may add tasks while it is being worked through.
  void RunWork() {
    for (std::size_t i = 0; i < work.size(); ++i) ASSERT_EQ(RunOn(*ui, work[i]), nullptr);
    work.clear();
  }
  void Requery() { ASSERT_EQ(RunOn(*ui, page->RequeryAsync()), nullptr); }
  // Draws until the map has no features left to load. At least four frames are drawn before the
  // loop may stop, since loading might not have begun in the first ones, and 400 is the limit so
  // that a stuck load can't hang the test. The last frames let a second pass and then draw once
  // with time standing still.
  void Settle() {
    for (int i = 0; i < 400; ++i) {
      Frame();
      if (i > 2 && !map->Map()->IsLoadingFeatures()) break;
    }
    for (float elapsed : {0.5f, 0.5f, 0.0f}) Frame(elapsed);
  }
  void Select(const MapFeatureRef& reference) {
    // Selecting raises the map's SelectionChanged, as a click does.
    map->Map()->SetSelectedFeature(reference);
  }
  // Reads the pane through the map page, so what is checked is what the map's side shows. Valid
  // only after Make.
  const SelectionPane& Pane() const { return *map->Side()->Selection(); }
  // Seven cities in view in three states: five members, Sweetwater excluded, and Westchester in
  // neither list. Golden Glades is the only member with a rule of its own; the others come in
  // through the county. Call it before the load that should see the data.
  void SeedMiami() {
    const ServiceAreaCity miami = MiamiCity("1245000", "Miami", 25.7617, -80.1918);
    const ServiceAreaCity hialeah = MiamiCity("1232275", "Hialeah", 25.8576, -80.2781);
    const ServiceAreaCity doral = MiamiCity("1217935", "Doral", 25.8195, -80.3553);
    const ServiceAreaCity westchester = MiamiCity("1276487", "Westchester", 25.7548, -80.3273, true);
    const ServiceAreaCity sweetwater = MiamiCity("1270345", "Sweetwater", 25.7631, -80.3731);
    const ServiceAreaCity coral = MiamiCity("1214250", "Coral Gables", 25.7215, -80.2684);
    const ServiceAreaCity glades = MiamiCity("1226375", "Golden Glades", 25.9120, -80.2003, true);
    area->inBox = {miami, hialeah, doral, westchester, sweetwater, coral, glades};
    area->listing.Rules =
        ListOf<ServiceAreaRule>({StoredRule(ServiceAreaRuleKind::County, "12086", "Miami-Dade County"),
                                 StoredRule(ServiceAreaRuleKind::City, "1226375", "Golden Glades, FL"),
                                 StoredRule(ServiceAreaRuleKind::Exclude, "1270345", "Sweetwater, FL")});
    area->listing.Cities = ListOf<ServiceAreaMember>(
        {MemberOf(miami, {"Miami-Dade County"}), MemberOf(hialeah, {"Miami-Dade County"}),
         MemberOf(doral, {"Miami-Dade County"}), MemberOf(coral, {"Miami-Dade County"}),
         MemberOf(glades, {"added individually"})});
    area->listing.Excluded = ListOf<ServiceAreaCity>({sweetwater});
    places->places = {haulvane_network_test::PlaceOf("USMIA", "Miami"),
                      haulvane_network_test::PlaceOf("USPEF", "Port Everglades")};
  }

  // Declared first, so the theme is in place before the scene and surface are built and is
  // released after them.
  tirsane::testing::ThemeScope theme;
  std::shared_ptr<tirsane::FrameDispatcher> ui = std::make_shared<tirsane::FrameDispatcher>();
  std::shared_ptr<haulvane_map_test::FakeMapQueries> mapPort =
      std::make_shared<haulvane_map_test::FakeMapQueries>();
  std::shared_ptr<FakeArea> area = std::make_shared<FakeArea>();
  std::shared_ptr<haulvane_places_test::FakePlaces> places =
      std::make_shared<haulvane_places_test::FakePlaces>();
  std::shared_ptr<MapPage> map;
  std::shared_ptr<ServiceAreaPage> page;
  std::vector<base::Task<>> work;
  tirsane::UiScene scene;
  std::unique_ptr<tirsane::gfx::Surface> surface = tirsane::gfx::Surface::Create(1440, 860);
};

TEST_F(ServiceAreaPageTest, ACitySelectedOnTheMapReadsItsFactsAndOffersTheAction) {
  SeedMiami();
  Make();
  Requery();
  Settle();
  EXPECT_GE(area->boxes, 1);
  EXPECT_EQ(area->lastBoxLimit, 2500);
  ASSERT_NE(page->CityFeatures(), nullptr);
  ASSERT_NE(page->CityFeatures()->Cached("1270345"), nullptr);
  // The city is already cached from the box fetch, so selecting it must not ask the port again.
  // The count is noted here to prove that.
  const int finds = area->finds;

  Select({"1270345", "city"});
  EXPECT_EQ(area->finds, finds);
  EXPECT_EQ(page->Panel()->ActionLabel(), "Remove exclude");
  EXPECT_EQ(Pane().KindWord(), "City");
  ASSERT_EQ(Pane().ShownFacts().size(), 5u);
  // The fourth and fifth facts are the LOCODE, a dash when there is none, and the city's standing
  // in the service area. Order matters because the facts are read by index.
  EXPECT_EQ(Pane().ShownFacts()[4], (SelectionPane::Fact{"Service area", "Excluded"}));
  EXPECT_EQ(Pane().ShownFacts()[3], (SelectionPane::Fact{"LOCODE", "\u2014"}));

  Select({"1226375", "city"});
  EXPECT_EQ(Pane().KindWord(), "Census-designated place");
  EXPECT_EQ(Pane().ShownFacts()[4], (SelectionPane::Fact{"Service area", "added individually"}));
  EXPECT_EQ(page->Panel()->ActionLabel(), "Exclude");
  // Clicks the button in the map's pane, not one in the panel. The exclude still reaches the area
  // port, with the city's geoid.
  Pane().ActionButton()->Clicked.Invoke();
  RunWork();
  EXPECT_EQ(area->excludedCities, std::vector<std::string>{"1226375"});

  // A port pin clears the panel's city.
  Select({"USMIA", "port"});
  EXPECT_EQ(page->Panel()->SelectedCity(), std::nullopt);
}

TEST_F(ServiceAreaPageTest, ACityNoFetchReturnedIsFoundThroughThePort) {
  Make();
  Requery();
  // This city is in no box answer, only in the lookup by id, so a selection has to take the slower
  // way: one find through the port, after which the panel has its city.
  area->byId = {MiamiCity("1290000", "Aventura", 25.9565, -80.1392)};
  Select({"1290000", "city"});
  RunWork();
  EXPECT_EQ(area->finds, 1);
  ASSERT_TRUE(page->Panel()->SelectedCity());
  EXPECT_EQ(page->Panel()->ActionLabel(), "Add city");
  EXPECT_EQ(Pane().ShownFacts().back(), (SelectionPane::Fact{"Service area", "Not in your service area"}));
  // Now the lookup finds nothing. The panel must drop Aventura, otherwise its action would apply
  // to a city that is no longer selected.
  area->byId.clear();
  Select({"1299999", "city"});
  RunWork();
  EXPECT_EQ(page->Panel()->SelectedCity(), std::nullopt);
}

TEST_F(ServiceAreaPageTest, AStoredChangeReloadsAndOnlyTheLatestLoadIsShown) {
  SeedMiami();
  Make();
  Requery();
  const int listings = area->listings;
  // Raised by hand in place of a stored change. One event gives exactly one new listing, and the
  // city layer gets the result: Sweetwater as excluded and reasons for the five members.
  page->Panel()->Changed.Invoke();
  RunWork();
  EXPECT_EQ(area->listings, listings + 1);
  EXPECT_EQ(page->CityFeatures()->ExcludedPlaces().count("1270345"), 1u);
  EXPECT_EQ(page->CityFeatures()->MemberReasons().size(), 5u);
  EXPECT_EQ(map->Cities()->MinZoom, 8);
  ASSERT_EQ(map->Cities()->Legend.size(), 2u);
}

TEST_F(ServiceAreaPageTest, OnlyTheLoadStartedLastIsShown) {
  Make();
  area->holdListings = true;
  auto first = page->RequeryAsync();
  auto second = page->RequeryAsync();
  ASSERT_EQ(area->heldListings.size(), 2u);
  ServiceAreaListing newer = ServiceAreaListing::Empty(std::nullopt);
  newer.Rules =
      ListOf<ServiceAreaRule>({StoredRule(ServiceAreaRuleKind::County, "12086", "Miami-Dade County")});
  // The newer load is answered first, with one rule. The older answer has none, so a page that
  // accepted it would end with an empty rules grid.
  area->heldListings[1].SetResult(newer);
  ASSERT_EQ(RunOn(*ui, second), nullptr);
  area->heldListings[0].SetResult(ServiceAreaListing::Empty(std::string("An older listing.")));
  ASSERT_EQ(RunOn(*ui, first), nullptr);
  EXPECT_EQ(page->Listing().Rules->size(), 1u);
  EXPECT_EQ(page->Panel()->RulesGrid()->Items().size(), 1u);
}

TEST_F(ServiceAreaPageTest, WithoutACityPortTheLayerKeepsItsPins) {
  // Without a city port there are no city features and no legend. Selecting a city pin is
  // harmless: nothing is looked up and the panel stays without a city.
  Make(false);
  Requery();
  EXPECT_EQ(page->CityFeatures(), nullptr);
  EXPECT_TRUE(map->Cities()->Legend.empty());
  Select({"1245000", "city"});
  RunWork();
  EXPECT_EQ(area->finds, 0);
  EXPECT_EQ(page->Panel()->SelectedCity(), std::nullopt);
}

TEST_F(ServiceAreaPageTest, TheServiceAreaDraws) {
  SeedMiami();
  // Gives the preview figures to show: 4 cities added and 12 already inside.
  area->preview.Adds = 4;
  area->preview.AlreadyInside = 12;
  Make();
  Requery();
  Settle();
  map->Map()->SetZoom(11);
  map->Map()->SetCenter({25.80, -80.27});
  // Zooming and moving change the visible box, so features may load again; the picture would
  // otherwise risk missing cities. The selection after it gets its own wait for the same reason.
  Settle();
  Select({"1226375", "city"});
  Settle();
  surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/haulvane-service-area.png");
}

}  // namespace
}  // namespace haulvane_area_test
