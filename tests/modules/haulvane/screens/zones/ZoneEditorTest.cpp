/*
 * Checks ZoneEditorPage against fake zone, city and map queries, with its tasks run on a frame
 * dispatcher. Editor builds a page and collects the tasks it reports through Working, Load runs
 * the first load, and Finish runs what was collected. A test acts on the page through its
 * controls, signals or methods, calls Finish where that started work, and then reads the page's
 * texts and codes or what the fakes recorded. The last test draws the editor with its map into a
 * PNG file.
 */
#include <gtest/gtest.h>

#include "../HaulvaneScreenFakes.h"
#include "../map/FakeMapQueries.h"
#include "ZoneFakes.h"
#include "base/Exceptions.h"
#include "markup/components/ComponentInstance.h"
#include "markup/frames/PatternFrameV2.h"
#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "modules/haulvane/screens/map/ZoneEditCells.h"
#include "modules/haulvane/screens/zones/ZoneEditorPage.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/DatePicker.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/controls/TokenBox.h"
#include "tirsane/maps/MapView.h"
#include "tirsane/maps/PostalCodePicker.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/ThemeScope.h"

namespace modules::haulvane {
namespace {

using haulvane_map_test::FakeMapQueries;
using haulvane_map_test::Geometry;
using haulvane_map_test::SquareJson;
using haulvane_screens_test::RunOn;
using haulvane_zones_test::FakeCities;
using haulvane_zones_test::FakeZones;
using haulvane_zones_test::PickOf;
using haulvane_zones_test::ZoneOf;

class ZoneEditor : public ::testing::Test {
 protected:
  // Dallas offers three codes and zone DAL holds the first two, which leaves 75204 as a code that
  // can be picked without belonging to DAL.
  ZoneEditor() {
    cities->Picks = {PickOf("TX", "Dallas", "75201"), PickOf("TX", "Dallas", "75202"),
                     PickOf("TX", "Dallas", "75204")};
    zones->CodesOn["DAL"] = {"75201", "75202"};
  }
  // The same FakeZones serves as both the queries and the commands, so one object sees the loads,
  // the checks and the saves. Without cities or map the page receives null for them.
  std::shared_ptr<ZoneEditorPage> Editor(std::optional<Zone> zone, bool withCities = true,
                                         bool withMap = false) {
    auto page = std::make_shared<ZoneEditorPage>(zones, std::move(zone), withCities ? cities : nullptr,
                                                 withMap ? map : nullptr, zones);
    page->SetDispatcher(ui);
    // Tasks are only stored here. Subscribing before the page is laid out or loaded means that
    // work reported from then on is not missed.
    page->Working.Subscribe([this](base::Task<> task) { work.push_back(task); });
    tirsane::UiElement::Place(*page, tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 900));
    page->Layout();
    return page;
  }
  void Load(ZoneEditorPage& page) { ASSERT_EQ(RunOn(*ui, page.LoadAsync()), nullptr); }
  // Runs the collected tasks in order and expects each to end without an exception; comparing
  // messages makes a failure print its text. The loop uses an index and reads the size anew each
  // time because a running task may report another, and growing the vector would invalidate
  // iterators. Clearing at the end leaves the next call with new work only.
  void Finish() {
    for (std::size_t i = 0; i < work.size(); ++i)
      ASSERT_EQ(haulvane_screens_test::MessageOf(RunOn(*ui, work[i])), "");
    work.clear();
  }
  // Goes from the form through its frame to the component of a region, then finds the control by
  // type and name. Footer and Title use it to read the text in the labels themselves.
  template <class T>
  static std::shared_ptr<T> Named(const ZoneEditorPage& page, const char* region, const char* name) {
    return page.Form()->Frame()->Frame()->Components().at(region)->Component().Find<T>(name);
  }
  static std::string Footer(const ZoneEditorPage& page) {
    return Named<tirsane::Label>(page, "footer", "hintLabel")->Text();
  }
  static std::string Title(const ZoneEditorPage& page) {
    return Named<tirsane::Label>(page, "header", "titleLabel")->Text();
  }

  // Fields are built in the order declared and destroyed in reverse, so the theme is there before
  // the other fields and outlasts them.
  tirsane::testing::ThemeScope theme;
  std::shared_ptr<tirsane::FrameDispatcher> ui = std::make_shared<tirsane::FrameDispatcher>();
  std::shared_ptr<FakeZones> zones = std::make_shared<FakeZones>();
  std::shared_ptr<FakeCities> cities = std::make_shared<FakeCities>();
  std::shared_ptr<FakeMapQueries> map = std::make_shared<FakeMapQueries>();
  std::vector<base::Task<>> work;
};

TEST_F(ZoneEditor, ConstructionChecksThePortsCommandsFirst) {
  // Both required ports are null here, so the parameter named in the exception tells which one is
  // checked first. The second attempt supplies the commands and gets as far as the service.
  try {
    ZoneEditorPage(nullptr, std::nullopt, nullptr, nullptr, nullptr);
    FAIL();
  } catch (const base::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "commands");
  }
  try {
    ZoneEditorPage(nullptr, std::nullopt, nullptr, nullptr, zones);
    FAIL();
  } catch (const base::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "service");
  }
  // Cities and map are optional: the page is built without them and simply has no map. Its code
  // list is the very object the picker owns as its selected list, although the picker does not
  // show it.
  auto page = Editor(std::nullopt, false, false);
  EXPECT_FALSE(page->Map());
  EXPECT_FALSE(page->Picker()->ShowSelectedList());
  EXPECT_EQ(page->Codes(), page->Picker()->SelectedList());
}

// The state depends on the codes and on whether the zone is new. Without codes a new zone is Draft
// and an existing one is Empty; a new zone becomes Active with its first code.
TEST_F(ZoneEditor, HeaderStatesFollowTheCodes) {
  auto fresh = Editor(std::nullopt);
  Load(*fresh);
  EXPECT_EQ(Title(*fresh), "New zone");
  EXPECT_EQ(fresh->HeaderState(), "Draft");
  EXPECT_TRUE(fresh->Codes()->Tokens().empty());
  EXPECT_EQ(fresh->EffectiveFrom()->SelectedDate(), zones->Today.ToYearMonthDay());
  fresh->ToggleCode("75201");
  Finish();
  EXPECT_EQ(fresh->HeaderState(), "Active");

  auto existing = Editor(ZoneOf("DAL", "Dallas"));
  Load(*existing);
  EXPECT_EQ(Title(*existing), "DAL · Dallas");
  EXPECT_EQ(existing->Codes()->Tokens(), (std::vector<std::string>{"75201", "75202"}));
  EXPECT_EQ(existing->Picker()->Codes(), (std::vector<std::string>{"75201", "75202"}));
  existing->Codes()->RemoveToken("75201");
  existing->Codes()->RemoveToken("75202");
  Finish();
  EXPECT_EQ(existing->HeaderState(), "Empty");
  EXPECT_TRUE(existing->Picker()->Codes().empty());
}

TEST_F(ZoneEditor, TheFooterNamesCodesOtherZonesHoldBeforeTheContractsText) {
  zones->Others = {{"75201", {"Dallas", "Plano"}}, {"75202", {"Dallas"}}};
  zones->CodesOn["UPT"] = {"75201", "75202"};
  auto page = Editor(ZoneOf("UPT", "Uptown"));
  Load(*page);
  EXPECT_EQ(page->AlsoHeld(), "75201 is also in Dallas and Plano; 75202 is also in Dallas.");
  page->Name()->SetText("Uptown");
  Finish();
  // The holders come first, then the sentence with the effective date, which for this page is the
  // fake's Today, 2026-05-14.
  EXPECT_EQ(Footer(*page),
            "75201 is also in Dallas and Plano; 75202 is also in Dallas. The codes hold from 2026-05-14; "
            "rates priced "
            "before keep the codes they had.");
  // A form that cannot be saved shows the frame's own sentence, without the holders.
  page->Name()->SetText("");
  auto checking = page->CheckAsync();
  ASSERT_EQ(RunOn(*ui, checking), nullptr);
  EXPECT_EQ(Footer(*page).find("is also in"), std::string::npos);
}

TEST_F(ZoneEditor, OpeningALargeZoneSendsOneCheckAndOnlyTheLatestCheckShows) {
  std::vector<std::string> many;
  for (int i = 0; i < 1250; ++i) many.push_back(std::to_string(70000 + i));
  zones->CodesOn["BIG"] = many;
  auto page = Editor(ZoneOf("BIG", "Big"));
  Load(*page);
  // Filling the list with 1250 tokens must not send a check per token: one check goes out and
  // carries all the codes.
  EXPECT_EQ(zones->Checks, 1);
  EXPECT_EQ(zones->CheckedCodes.back().size(), 1250u);
  EXPECT_TRUE(work.empty());

  // An older check that answers last (with a holder for a code since removed) changes nothing.
  zones->Others = {{"70000", {"Plano"}}};
  zones->HoldChecks = true;
  // This check is started directly, so it is not among the tasks in work, and it becomes
  // HeldChecks[0]. It asks while 70000 is still in the list, so its answer names Plano.
  auto older = page->CheckAsync();
  page->Codes()->SetTokens({});
  ASSERT_FALSE(work.empty());
  ASSERT_EQ(zones->HeldChecks.size(), work.size() + 1);
  // Answers the held checks from the newest down to index 1 and leaves index 0 waiting. With three
  // held, the body runs for 2 and then 1.
  for (std::size_t i = zones->HeldChecks.size(); i-- > 1;) zones->HeldChecks[i]->SetResult();
  Finish();
  EXPECT_EQ(page->HeaderState(), "Empty");
  EXPECT_FALSE(page->AlsoHeld());
  zones->HeldChecks[0]->SetResult();
  ASSERT_EQ(RunOn(*ui, older), nullptr);
  EXPECT_FALSE(page->AlsoHeld());
}

TEST_F(ZoneEditor, MapCellsAndUnknownCodesToggleThroughTheTokenList) {
  map->Zctas = {Geometry("75201", SquareJson(32.78, -96.80, 0.02)),
                Geometry("75299", SquareJson(32.76, -96.80, 0.02))};
  // DAL and PLN both hold 75201, but DAL is the zone being edited, so the cells keep one holding,
  // Plano's.
  map->Holdings = {{"75201", {{"DAL", "Dallas"}, {"PLN", "Plano"}}}};
  auto page = Editor(ZoneOf("DAL", "Dallas"), true, true);
  Load(*page);
  ASSERT_TRUE(page->Map());
  // The edited zone's own holding is not another zone's.
  ASSERT_TRUE(page->Cells()->Holdings()->contains("75201"));
  EXPECT_EQ(page->Cells()->Holdings()->at("75201").size(), 1u);

  // A code's shape can have several parts; the suffix after # is dropped, so this feature toggles
  // 75201, which was in the list and now leaves it.
  page->Map()->SelectionChanged.Invoke(tirsane::maps::MapFeatureRef{"75201#2", "zcta"});
  Finish();
  EXPECT_EQ(page->Codes()->Tokens(), (std::vector<std::string>{"75202"}));
  // 75299 is on the map but not among the city picks, and it must still be added.
  page->Map()->SelectionChanged.Invoke(tirsane::maps::MapFeatureRef{"75299", "zcta"});
  Finish();
  EXPECT_EQ(page->Codes()->Tokens(), (std::vector<std::string>{"75202", "75299"}));
  page->ToggleCode("75299");
  Finish();
  EXPECT_EQ(page->Codes()->Tokens(), (std::vector<std::string>{"75202"}));
  // A feature of the county layer is not a code and changes nothing.
  page->Map()->SelectionChanged.Invoke(tirsane::maps::MapFeatureRef{"48113", "county"});
  EXPECT_EQ(page->Codes()->Tokens(), (std::vector<std::string>{"75202"}));
}

TEST_F(ZoneEditor, TheFallbackOpensReadOnlyAndSendsNothing) {
  auto page = Editor(ZoneOf("FALLBACK", "Everything else", ZoneKind::Fallback));
  Load(*page);
  EXPECT_FALSE(page->Name()->IsEnabled());
  EXPECT_FALSE(page->Codes()->IsEnabled());
  EXPECT_TRUE(page->Picker()->IsReadOnly());
  EXPECT_EQ(Footer(*page), ZoneEditorPage::FallbackSentence);
  EXPECT_FALSE(page->Form()->Frame()->SaveEnabled());
  page->ToggleCode("75201");
  EXPECT_TRUE(page->Codes()->Tokens().empty());
  // Calling SaveAsync directly goes past the disabled save button. The page must still send
  // nothing and end without an exception.
  ASSERT_EQ(RunOn(*ui, page->SaveAsync()), nullptr);
  EXPECT_TRUE(zones->Saved.empty());
  EXPECT_FALSE(page->Form()->Frame()->SaveEnabled());
}

TEST_F(ZoneEditor, ARefusedSaveStaysOpenAndALaterOneCloses) {
  auto page = Editor(std::nullopt);
  Load(*page);
  bool closed = false;
  // Takes the value the signal carries, so closed turns true only when the page closes with a
  // saved zone.
  page->Closed.Subscribe([&](bool saved) { closed = saved; });
  page->Name()->SetText("Irving");
  page->ToggleCode("75204");
  Finish();
  zones->SaveRefusal = "A zone named Irving exists already.";
  page->Form()->Frame()->SaveRequested.Invoke();
  Finish();
  EXPECT_FALSE(closed);
  EXPECT_EQ(Footer(*page), "A zone named Irving exists already.");
  // The fake records a zone even when it refuses it, hence one entry already. The id is empty
  // because the zone is new.
  ASSERT_EQ(zones->Saved.size(), 1u);
  EXPECT_EQ(zones->Saved[0]->Name, "Irving");
  EXPECT_EQ(zones->Saved[0]->Id, "");
  zones->SaveRefusal.reset();
  page->Form()->Frame()->SaveRequested.Invoke();
  Finish();
  EXPECT_TRUE(closed);
}

TEST_F(ZoneEditor, ChangingTheDateReloadsThePickerAndKeepsTheCodes) {
  auto page = Editor(ZoneOf("DAL", "Dallas"));
  Load(*page);
  // Loading the page may already have loaded picks, so the test counts from here.
  const int loads = cities->PickLoads;
  const tirsane::DatePicker::Date july = std::chrono::year{2026} / 7 / 1;
  // Setting the date and raising the signal must together cause one reload, not two.
  page->EffectiveFrom()->SetSelectedDate(july);
  page->EffectiveFrom()->SelectedDateChanged.Invoke(july);
  Finish();
  EXPECT_EQ(cities->PickLoads, loads + 1);
  EXPECT_EQ(page->Picker()->Codes(), (std::vector<std::string>{"75201", "75202"}));
  EXPECT_EQ(ZoneEditorPage::Date(page->EffectiveDate()), "2026-07-01");
}

TEST_F(ZoneEditor, DrawsTheEditor) {
  zones->Others = {{"75201", {"Plano"}}};
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 5; ++column) {
      // Numbers the cells row by row from 75201 to 75220. Row 1, column 2 gives 75201 + 5 + 2 =
      // 75208, one of the two neighbouring cells held by Irving.
      const std::string code = std::to_string(75201 + row * 5 + column);
      map->Zctas.push_back(Geometry(code, SquareJson(32.74 + 0.03 * row, -96.86 + 0.03 * column, 0.03)));
    }
  map->Holdings = {
      {"75201", {{"PLN", "Plano"}}}, {"75207", {{"IRV", "Irving"}}}, {"75208", {{"IRV", "Irving"}}}};
  map->Counties = {Geometry("48113", SquareJson(32.5, -97.1, 0.6), {}, "Dallas")};
  modules::haulvane::CityView dallas;
  dallas.City = modules::haulvane::ServiceAreaCity{};
  dallas.City->Latitude = 32.80;
  dallas.City->Longitude = -96.79;
  cities->Cities = {dallas};
  auto page = Editor(ZoneOf("DAL", "Dallas", ZoneKind::Zone, "Dallas metro"), true, true);
  Load(*page);
  tirsane::UiScene scene;
  scene.SetDispatcher(ui);
  scene.SetRoot(page);
  page->Map()->SetZoom(12);
  // Replaces the 900 high placement made by Editor so that the page fills the whole surface.
  tirsane::UiElement::Place(*page, tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 1360));
  auto surface = tirsane::gfx::Surface::Create(1280, 1360);
  // Features load while frames are drawn, so the loop renders until the map reports no loading. It
  // draws at least five frames, so that a map which has not begun to load is not taken for a
  // finished one, and stops after 100 in any case.
  for (int i = 0; i < 100; ++i) {
    scene.Render(surface->Canvas(), 0.2f);
    if (i > 3 && !page->Map()->IsLoadingFeatures()) break;
  }
  // One more frame moves time on by half a second, and a last one draws with no time passing
  // before the picture is saved.
  for (float elapsed : {0.5f, 0.0f}) scene.Render(surface->Canvas(), elapsed);
  surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/haulvane-zone-editor.png");
}

}  // namespace
}  // namespace modules::haulvane
