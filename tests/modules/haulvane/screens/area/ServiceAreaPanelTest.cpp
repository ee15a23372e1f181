/*
 * Drives the service area panel, its map features and its rule rows against a FakeArea that
 * supplies canned replies and records what it was asked. The panel announces its background tasks
 * through Working; the fixture collects them, and RunWork must drive them on the dispatcher before
 * a preview or a write can be checked. Where the order of replies matters, a hold flag makes the
 * fake park its answers so that a test can complete them out of turn. Replies and listings are set
 * on the fake before the call that reads them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTimeOffset.h"
#include "base/Exceptions.h"
#include "modules/haulvane/screens/area/AreaFakes.h"
#include "modules/haulvane/screens/area/ServiceAreaPanel.h"
#include "modules/haulvane/screens/area/WorldCityFeatures.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/NumericUpDown.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/DataGrid.h"

namespace haulvane_area_test {
namespace {

using tirsane::maps::GeoBounds;

// Giving miles also sets Anchor to "USDAL"; without miles both stay unset, as for a market or
// county rule.
ServiceAreaRule RuleOf(ServiceAreaRuleKind kind, std::string key, std::string label,
                       std::optional<std::int32_t> miles = {}) {
  ServiceAreaRule rule;
  rule.Kind = kind;
  rule.Key = std::move(key);
  rule.Label = std::move(label);
  rule.Miles = miles;
  if (miles) rule.Anchor = "USDAL";
  return rule;
}

// With placed false the coordinates keep their defaults, which is the case the anchor picker
// labels "no point".
ServiceAreaAnchor AnchorOf(std::string id, std::string label, bool placed) {
  ServiceAreaAnchor anchor;
  anchor.Kind = "port";
  anchor.Id = std::move(id);
  anchor.Label = std::move(label);
  if (placed) {
    anchor.Latitude = 32.78;
    anchor.Longitude = -96.8;
  }
  return anchor;
}

// Walks three standings through one table: excluded, inside for two reasons, and outside.
TEST(WorldCityFeaturesTest, EachPlaceIsDrawnByWhereItStands) {
  auto area = std::make_shared<FakeArea>();
  WorldCityFeatures features(area);
  // Reasons are keyed by the id given to CityOf, and their order in the list is the order in which
  // the tooltip and the field print them.
  features.SetReasons({{"1", {"Dallas CBSA"}}, {"2", {"Dallas CBSA", "25 mi of USDAL"}}});
  // City 1 has a reason and is excluded as well. The exclusion wins: the tooltip ends in
  // "excluded" and "Dallas CBSA" is not printed.
  features.SetExcluded({"1"});
  const ServiceAreaCity both = CityOf("1", "Dallas");
  const ServiceAreaCity twice = CityOf("2", "Plano", "Collin County");
  ServiceAreaCity cdp = CityOf("3", "Cockrell Hill", "", true);
  // Together with the blank county this leaves two fields without a value, which the checks after
  // the loop expect as em dashes.
  cdp.CbsaTitle = "";
  struct Case {
    const ServiceAreaCity* city;
    tirsane::maps::PinShape pin;
    tirsane::maps::MapTone tone;
    const char* tooltip;
    const char* field;
  };
  // The tooltip joins reasons with a middle dot and the field joins the same reasons with a comma.
  // Only the third city is a CDP, and it gets the hollow pin.
  for (const Case& c :
       std::vector<Case>{{&both, tirsane::maps::PinShape::Dot, tirsane::maps::MapTone::StatusWarnText,
                          "Dallas, TX \u00b7 excluded", "Excluded"},
                         {&twice, tirsane::maps::PinShape::Dot, tirsane::maps::MapTone::Accent,
                          "Plano, TX \u00b7 in your service area \u00b7 Dallas CBSA \u00b7 25 mi of USDAL",
                          "Dallas CBSA, 25 mi of USDAL"},
                         {&cdp, tirsane::maps::PinShape::HollowDot, tirsane::maps::MapTone::TextMuted,
                          "Cockrell Hill, TX \u00b7 CDP \u00b7 not in your service area", "No"}}) {
    const auto feature = features.Feature(c.city);
    EXPECT_EQ(feature->Kind(), "city");
    EXPECT_EQ(feature->Id(), c.city->PlaceGeoid);
    EXPECT_EQ(feature->Label(), c.city->Name);
    // The cases share these lines, so the tooltip is streamed to tell which city failed.
    EXPECT_EQ(feature->Pin(), c.pin) << c.tooltip;
    EXPECT_EQ(feature->Tone(), c.tone) << c.tooltip;
    EXPECT_EQ(feature->Tooltip(), c.tooltip);
    ASSERT_EQ(feature->Fields().size(), 4u);
    EXPECT_EQ(feature->Fields()[3].Value, c.field);
  }
  const auto hollow = features.Feature(&cdp);
  EXPECT_EQ(hollow->Fields()[1].Value, "\u2014");
  EXPECT_EQ(hollow->Fields()[2].Value, "\u2014");
  EXPECT_THROW(features.Feature(nullptr), base::ArgumentNullException);
}

// The zoom limit is inclusive: 7.99 yields an empty result without asking the port, and 8 asks it.
// Each task is complete on return, so no dispatcher is needed.
TEST(WorldCityFeaturesTest, AsksNothingBelowZoomEightAndKeepsWhatItFetched) {
  auto area = std::make_shared<FakeArea>();
  area->inBox = {CityOf("1", "Dallas"), CityOf("2", "Plano")};
  WorldCityFeatures features(area);
  const GeoBounds box{-97, 32, -96, 33};
  auto low = features.FeaturesInAsync(box, 7.99, {});
  ASSERT_TRUE(low.IsCompleted());
  EXPECT_TRUE(low.Result().empty());
  EXPECT_EQ(area->boxes, 0);
  auto high = features.FeaturesInAsync(box, 8, {});
  ASSERT_TRUE(high.IsCompleted());
  EXPECT_EQ(high.Result().size(), 2u);
  EXPECT_EQ(area->lastBoxLimit, 2500);
  // The second reply holds one new city and omits the first two. The cache must then hold 2 + 1 =
  // 3, so a reply adds to it and does not replace it.
  area->inBox = {CityOf("3", "Irving")};
  auto again = features.FeaturesInAsync(box, 9, {});
  ASSERT_TRUE(again.IsCompleted());
  // The cache only grows.
  EXPECT_EQ(features.Cache().size(), 3u);
  // City 2 came only with the first reply. The ASSERT stops the test before the next line would
  // dereference a null pointer.
  ASSERT_NE(features.Cached("2"), nullptr);
  EXPECT_EQ(features.Cached("2")->Name, "Plano");
}

// Checks the text of single cells on a bare row, without a panel.
TEST(ServiceAreaRuleRowTest, CitiesAndAddedCells) {
  ServiceAreaRuleRow row;
  row.Rule = RuleOf(ServiceAreaRuleKind::Market, "19100", "Dallas");
  struct Case {
    std::int32_t cities;
    const char* cell;
  };
  // A negative count is drawn with the minus sign U+2212, not an ASCII hyphen, and thousands are
  // grouped with a comma.
  for (const Case& c : std::vector<Case>{{-1, "\u22121"}, {0, "0"}, {1234, "1,234"}}) {
    row.Cities = c.cities;
    EXPECT_EQ(row.CitiesCell(), c.cell);
  }
  // Neither AddedAt nor AddedBy is set yet, so the cell is an em dash.
  EXPECT_EQ(row.AddedCell(), "\u2014");
  // 23:30 at offset -6 is already 05:30 on 6 March in UTC. The expected 2025-03-05 shows that the
  // date is read in the value's own offset.
  row.Rule->AddedAt = base::DateTimeOffset(2025, 3, 5, 23, 30, 0, base::TimeSpan::FromHours(-6));
  EXPECT_EQ(row.AddedCell(), "2025-03-05");
  row.Rule->AddedBy = "ana";
  EXPECT_EQ(row.AddedCell(), "ana \u00b7 2025-03-05");
}

// Holds one fake, one dispatcher and the record of raised events. A test that builds two panels
// feeds both into the same work list and change counter.
class ServiceAreaPanelTest : public ::testing::Test {
 protected:
  // With composed false the three slots that otherwise share the fake are null. The second and the
  // last argument are null either way. Both events are subscribed before the caller gets the
  // panel, so tasks raised from then on are collected.
  std::shared_ptr<ServiceAreaPanel> Panel(bool composed = true) {
    auto panel = std::make_shared<ServiceAreaPanel>(
        composed ? area : nullptr, nullptr, composed ? area : nullptr, composed ? area : nullptr, nullptr);
    panel->SetDispatcher(dispatcher);
    subscriptions.push_back(
        panel->Working.SubscribeScoped([this](base::Task<> task) { work.push_back(std::move(task)); }));
    subscriptions.push_back(panel->Changed.SubscribeScoped([this] { ++changes; }));
    return panel;
  }
  void RunWork() {
    // The size is read again on each turn, so a task added while another runs is driven too. A
    // failed ASSERT leaves only this helper: the list is then not cleared and the calling test
    // carries on.
    for (std::size_t i = 0; i < work.size(); ++i) ASSERT_EQ(RunOn(*dispatcher, work[i]), nullptr);
    work.clear();
  }
  void Show(ServiceAreaPanel& panel) {
    // This empty list lives just for the call, while the listing and the anchors belong to the
    // fake and can be changed between two calls to Show.
    const std::vector<modules::haulvane::Place> ports;
    panel.Show(&area->listing, &ports, &area->anchors);
  }
  // Picks a kind by its exact text and drives the work that follows. A text that is not in the
  // picker gives an index equal to the item count.
  void Choose(ServiceAreaPanel& panel, const std::string& kind) {
    const auto& items = panel.KindPicker()->Items();
    panel.KindPicker()->SetSelectedIndex(
        static_cast<int>(std::find(items.begin(), items.end(), kind) - items.begin()));
    RunWork();
  }

  // One object fills several constructor slots, so previews, searches and commands are all
  // recorded in one place.
  std::shared_ptr<FakeArea> area = std::make_shared<FakeArea>();
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  std::vector<base::Task<>> work;
  // Members are destroyed in reverse order, so the subscriptions go before the work list that the
  // Working callback writes to.
  std::vector<base::EventSubscription> subscriptions;
  // Counts Changed, which the panel raises after an accepted write and not after a refused one.
  int changes = 0;
};

// Neither Show nor a choice has been made, so these are the panel's starting values.
TEST_F(ServiceAreaPanelTest, ANewPanelDraftsAMarket) {
  auto panel = Panel();
  EXPECT_EQ(panel->KindPicker()->SelectedItem(), "Market");
  EXPECT_TRUE(panel->Search()->IsVisible());
  EXPECT_EQ(panel->Search()->Placeholder(), "Search markets\u2026");
  EXPECT_TRUE(panel->ResultGrid()->IsVisible());
  EXPECT_TRUE(panel->ResultGrid()->Items().empty());
  for (const auto& hidden : std::vector<std::shared_ptr<tirsane::UiElement>>{
           panel->StatePicker(), panel->CountyPicker(), panel->AnchorPicker(), panel->MilesBox()})
    EXPECT_FALSE(hidden->IsVisible());
  EXPECT_EQ(panel->PreviewLine()->Text(), "");
  EXPECT_FALSE(panel->AddRuleButton()->IsEnabled());
  EXPECT_FALSE(panel->RemoveButton()->IsEnabled());
  // With no market picked there is nothing to preview and the port is not asked. A radius differs:
  // it is sent even while incomplete, as the next test shows.
  EXPECT_TRUE(area->previewed.empty());
}

TEST_F(ServiceAreaPanelTest, ARadiusWithoutAnAnchorIsPreviewedAndARefusalKeepsAddRuleOff) {
  // Has to be set before Choose, which runs the preview to its end.
  area->preview.Refusal = "Pick an anchor first.";
  auto panel = Panel();
  Choose(*panel, "Radius");
  ASSERT_EQ(area->previewed.size(), 1u);
  EXPECT_EQ(area->previewed[0].Kind, ServiceAreaRuleKind::Radius);
  // The draft goes out with an empty key, and the sentence shown to the user is the refusal from
  // the reply.
  EXPECT_EQ(area->previewed[0].Key, "");
  EXPECT_EQ(panel->PreviewLine()->Text(), "Pick an anchor first.");
  EXPECT_FALSE(panel->AddRuleButton()->IsEnabled());
  EXPECT_TRUE(panel->AnchorPicker()->IsVisible());
  EXPECT_FALSE(panel->Search()->IsVisible());
}

// Covers how miles are rounded, how the rule key is built from them, and what a reload does to the
// selected anchor.
TEST_F(ServiceAreaPanelTest, MilesRoundHalvesToEvenAndAnchorsWithoutAPointSaySo) {
  area->anchors = {AnchorOf("USDAL", "Dallas port", true), AnchorOf("T9", "Mesquite yard", false)};
  area->preview.Adds = 3;
  auto panel = Panel();
  Show(*panel);
  EXPECT_EQ(panel->AnchorPicker()->Items(),
            (std::vector<std::string>{"Dallas port", "Mesquite yard \u00b7 no point"}));
  Choose(*panel, "Radius");
  panel->AnchorPicker()->SetSelectedIndex(0);
  RunWork();
  struct Case {
    float miles;
    std::int32_t sent;
  };
  // Both values are exact halves in a float. 12.5 goes down to 12 and 13.5 goes up to 14; rounding
  // halves up would send 13 for the first.
  for (const Case& c : std::vector<Case>{{12.5f, 12}, {13.5f, 14}}) {
    panel->MilesBox()->SetValue(c.miles);
    RunWork();
    EXPECT_EQ(area->previewed.back().Miles, c.sent) << c.miles;
    // The key carries the rounded number, for example "USDAL:12", so it agrees with Miles.
    EXPECT_EQ(area->previewed.back().Key, "USDAL:" + std::to_string(c.sent));
  }
  EXPECT_EQ(panel->PreviewLine()->Text(), "Adds 3 cities \u00b7 0 already inside");
  EXPECT_TRUE(panel->AddRuleButton()->IsEnabled());
  // A reload keeps the anchor while it is still offered.
  Show(*panel);
  EXPECT_EQ(panel->AnchorPicker()->SelectedIndex(), 0);
  // USDAL is gone and T9 now stands at index 0. The selection must fall to -1: it follows the
  // anchor and not its position, or the draft would silently switch to another anchor.
  area->anchors = {AnchorOf("T9", "Mesquite yard", false)};
  Show(*panel);
  EXPECT_EQ(panel->AnchorPicker()->SelectedIndex(), -1);
}

// Replies can arrive in any order, so the panel must drop one that belongs to an earlier
// selection.
TEST_F(ServiceAreaPanelTest, OnlyTheNewestPreviewIsShown) {
  area->markets = {ServiceAreaMarket{"19100", "Dallas-Fort Worth-Arlington, TX"},
                   ServiceAreaMarket{"26420", "Houston-Pasadena-The Woodlands, TX"}};
  auto panel = Panel();
  ASSERT_EQ(RunOn(*dispatcher, panel->SearchAsync("tx")), nullptr);
  // Set after the search, so that both selections below leave a preview waiting.
  area->holdPreviews = true;
  const auto& results = panel->ResultGrid();
  results->SetSelectedItem(results->Items()[0]);
  results->SetSelectedItem(results->Items()[1]);
  ASSERT_EQ(area->heldPreviews.size(), 2u);
  ServiceAreaPreview newer;
  newer.Adds = 40;
  // The later selection is answered first with 40, then the earlier one with 12. If the last
  // arrival won, the line would read 12.
  area->heldPreviews[1].SetResult(newer);
  area->heldPreviews[0].SetResult(
      std::optional<ServiceAreaPreview>(ServiceAreaPreview{12, 0, 0, std::nullopt}));
  RunWork();
  EXPECT_EQ(panel->PreviewLine()->Text(), "Adds 40 cities \u00b7 0 already inside");
  EXPECT_EQ(area->previewed.back().Key, "26420");

  // A preview for a rule the controls no longer describe cannot enable "Add rule" either.
  area->heldPreviews.clear();
  results->SetSelectedItem(results->Items()[0]);
  panel->KindPicker()->SetSelectedIndex(1);
  ASSERT_EQ(area->heldPreviews.size(), 2u);
  // This outdated reply carries no refusal, so it would turn the button on if it were applied. The
  // reply for the current controls refuses, and that one must decide.
  area->heldPreviews[0].SetResult(ServiceAreaPreview{5, 0, 0, std::nullopt});
  for (std::size_t i = 1; i < area->heldPreviews.size(); ++i)
    area->heldPreviews[i].SetResult(ServiceAreaPreview{0, 0, 0, std::string("Pick a county.")});
  RunWork();
  EXPECT_FALSE(panel->AddRuleButton()->IsEnabled());
}

// The same rule for searches: the newer query is answered first, and the older answer must not
// overwrite it.
TEST_F(ServiceAreaPanelTest, OnlyTheNewestSearchFillsTheResults) {
  auto panel = Panel();
  Choose(*panel, "City");
  EXPECT_EQ(panel->Search()->Placeholder(), "Search cities\u2026");
  area->holdSearches = true;
  auto first = panel->SearchAsync("dal");
  auto second = panel->SearchAsync("pla");
  ASSERT_EQ(area->heldSearches.size(), 2u);
  area->heldSearches[1].SetResult(ListOf<ServiceAreaCity>({CityOf("2", "Plano", "Collin County")}));
  ASSERT_EQ(RunOn(*dispatcher, second), nullptr);
  // The late answer has two rows. The single row found below shows that it was neither swapped in
  // nor appended.
  area->heldSearches[0].SetResult(ListOf<ServiceAreaCity>({CityOf("1", "Dallas"), CityOf("3", "Irving")}));
  ASSERT_EQ(RunOn(*dispatcher, first), nullptr);
  ASSERT_EQ(panel->ResultGrid()->Items().size(), 1u);
  EXPECT_EQ(panel->ResultGrid()->Items()[0].As<ServiceAreaCity>()->Name, "Plano");
  panel->ResultGrid()->SetSelectedItem(panel->ResultGrid()->Items()[0]);
  RunWork();
  // The rule id is the kind in lower case, a colon and the key; the label adds the state to the
  // city name.
  EXPECT_EQ(area->previewed.back().Id(), "city:2");
  EXPECT_EQ(area->previewed.back().Label, "Plano, TX");
}

// Covers the count beside each rule, the footer, and a remove that is clicked twice.
TEST_F(ServiceAreaPanelTest, RulesCountTheirCitiesAndRemoveSendsTheRuleId) {
  area->listing.Rules =
      ListOf<ServiceAreaRule>({RuleOf(ServiceAreaRuleKind::Market, "19100", "Dallas"),
                               RuleOf(ServiceAreaRuleKind::County, "48113", "Dallas County"),
                               RuleOf(ServiceAreaRuleKind::Exclude, "4866644", "Seagoville, TX")});
  // Both members name "Dallas CBSA" as their reason, so the market rule counts 2 and the county
  // rule 0. The exclude rule shows minus one, yet it is still one of the 3 rules in the footer.
  area->listing.Cities = ListOf<ServiceAreaMember>(
      {MemberOf(CityOf("1", "Dallas"), {"Dallas CBSA"}), MemberOf(CityOf("2", "Plano"), {"Dallas CBSA"})});
  auto panel = Panel();
  Show(*panel);
  const auto& rules = panel->RulesGrid()->Items();
  ASSERT_EQ(rules.size(), 3u);
  EXPECT_EQ(rules[0].As<ServiceAreaRuleRow>()->CitiesCell(), "2");
  EXPECT_EQ(rules[1].As<ServiceAreaRuleRow>()->CitiesCell(), "0");
  EXPECT_EQ(rules[2].As<ServiceAreaRuleRow>()->CitiesCell(), "\u22121");
  EXPECT_EQ(panel->Footer()->Text(), "2 cities in your service area \u00b7 3 rules");
  panel->RulesGrid()->SetSelectedItem(rules[1]);
  ASSERT_TRUE(panel->RemoveButton()->IsEnabled());
  // Keeps the first command unanswered while the second click arrives. Only one id may reach the
  // port, so a click during a running command is ignored.
  area->holdCommands = true;
  panel->RemoveButton()->Clicked.Invoke();
  panel->RemoveButton()->Clicked.Invoke();
  EXPECT_EQ(area->removed, std::vector<std::string>{"county:48113"});
  // An empty result means that the write was accepted, and Changed follows once.
  area->heldCommands[0].SetResult(std::nullopt);
  RunWork();
  EXPECT_EQ(changes, 1);
}

// The action depends on where the city stands in the listing: excluded, a member, or neither. The
// label and the command that is sent must agree.
TEST_F(ServiceAreaPanelTest, TheSelectedCitysActionFollowsTheListing) {
  area->listing.Cities = ListOf<ServiceAreaMember>({MemberOf(CityOf("2", "Plano"), {"Dallas CBSA"})});
  area->listing.Excluded = ListOf<ServiceAreaCity>({CityOf("4", "Seagoville")});
  auto panel = Panel();
  Show(*panel);
  struct Case {
    ServiceAreaCity city;
    const char* label;
  };
  for (const Case& c : std::vector<Case>{{CityOf("4", "Seagoville"), "Remove exclude"},
                                         {CityOf("2", "Plano"), "Exclude"},
                                         {CityOf("9", "Allen"), "Add city"}}) {
    panel->ShowSelected(c.city);
    EXPECT_EQ(panel->ActionLabel(), c.label);
    ASSERT_EQ(RunOn(*dispatcher, panel->ActOnSelectedAsync()), nullptr);
  }
  // Lifting an exclusion goes through the rule removal, with an "exclude:" id made from the city's
  // id; the other two actions have commands of their own.
  EXPECT_EQ(area->removed, std::vector<std::string>{"exclude:4"});
  EXPECT_EQ(area->excludedCities, std::vector<std::string>{"2"});
  EXPECT_EQ(area->addedCities, std::vector<std::string>{"9"});
  EXPECT_EQ(changes, 3);
  panel->ShowSelected(std::nullopt);
  EXPECT_EQ(panel->ActionLabel(), "");
  // Without the ports a selected city offers no action, so the label stays empty.
  auto bare = Panel(false);
  bare->ShowSelected(CityOf("9", "Allen"));
  EXPECT_EQ(bare->ActionLabel(), "");
}

// A refusal comes back as a normal result, so the task ends without an exception and the text
// lands in the note.
TEST_F(ServiceAreaPanelTest, ARefusedWriteShowsInTheNoteAndReloadsNothing) {
  area->markets = {ServiceAreaMarket{"19100", "Dallas-Fort Worth-Arlington, TX"}};
  area->preview.Adds = 2;
  auto panel = Panel();
  Show(*panel);
  EXPECT_FALSE(panel->NoteLine()->IsVisible());
  ASSERT_EQ(RunOn(*dispatcher, panel->SearchAsync("dal")), nullptr);
  panel->ResultGrid()->SetSelectedItem(panel->ResultGrid()->Items()[0]);
  RunWork();
  ASSERT_TRUE(panel->AddRuleButton()->IsEnabled());
  // The preview accepted the rule and the button is on; only the write itself is refused.
  area->commandRefusal = "That market is already a rule.";
  panel->AddRuleButton()->Clicked.Invoke();
  RunWork();
  // The rule did reach the port, so the refusal is the port's answer and not a check made by the
  // panel.
  ASSERT_EQ(area->addedRules.size(), 1u);
  EXPECT_EQ(area->addedRules[0].Id(), "market:19100");
  EXPECT_EQ(panel->NoteLine()->Text(), "That market is already a rule.");
  EXPECT_TRUE(panel->NoteLine()->IsVisible());
  EXPECT_EQ(changes, 0);
}

// A panel without ports still accepts Show with an empty listing. It explains itself in the note
// and turns its actions off.
TEST_F(ServiceAreaPanelTest, WithoutTheServiceAreaPortsTheNoteSaysSo) {
  auto panel = Panel(false);
  const ServiceAreaListing empty = ServiceAreaListing::Empty(std::nullopt);
  const std::vector<modules::haulvane::Place> ports;
  const std::vector<ServiceAreaAnchor> anchors;
  panel->Show(&empty, &ports, &anchors);
  EXPECT_EQ(panel->NoteLine()->Text(), ServiceAreaPanel::NoServiceArea);
  EXPECT_FALSE(panel->CatalogueButton()->IsEnabled());
  EXPECT_EQ(panel->OpenCatalogue(), nullptr);
  EXPECT_FALSE(panel->Reach().CanStore);
  // A null listing throws even though there is no port to use it with.
  EXPECT_THROW(panel->Show(nullptr, &ports, &anchors), base::ArgumentNullException);
}

}  // namespace
}  // namespace haulvane_area_test
