/*
 * Drives a MapPage through a fake query port and checks what the map, the side pane and the street
 * view show afterwards. Make builds the page on a scene and collects the tasks it raises through
 * Working; Requery loads pins to completion, and FinishWork runs the collected tasks on the
 * dispatcher. Selections and street scenes answer through those tasks, so what they load is
 * checked after FinishWork. Tests with a picture also call Settle, which renders until the map's
 * features are in. A test that needs another fake must assign port before Make, since the page
 * takes its port at construction.
 */
#include <gtest/gtest.h>

#include "../HaulvaneScreenFakes.h"
#include "MiamiMap.h"
#include "base/http/HttpClient.h"
#include "modules/haulvane/screens/map/MapPage.h"
#include "modules/haulvane/screens/map/MapPinFeatures.h"
#include "modules/haulvane/screens/map/MapSidePane.h"
#include "modules/haulvane/screens/map/ZoneCellFeatures.h"
#include "support/FakeTileServer.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/TabControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/maps/LayerPanel.h"
#include "tirsane/maps/MapLayer.h"
#include "tirsane/maps/MapView.h"
#include "tirsane/maps/PointFeature.h"
#include "tirsane/maps/StreetView.h"
#include "tirsane/maps/WebMercator.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/ThemeScope.h"

namespace modules::haulvane {
namespace {

using haulvane_map_test::CityAt;
using haulvane_map_test::FakeMapQueries;
using haulvane_map_test::PinsOf;
using haulvane_map_test::PortAt;
using haulvane_map_test::TerminalAt;
using haulvane_screens_test::RunOn;
using tirsane::maps::GeoBounds;
using tirsane::maps::GeoPoint;
using tirsane::maps::MapFeatureRef;

// The map page at the window's size on its own scene, its tasks collected as the hosted module would.
class MapPageScene : public ::testing::Test {
 protected:
  // The surface at the end of the fixture is created with the same 1280 by 820, so change both
  // together or pictures are cropped or padded.
  static constexpr float Width = 1280;
  static constexpr float Height = 820;

  // Working is subscribed before the first frame, so a task raised while rendering is collected
  // too. Calling Make again replaces the page and the scene's root but leaves earlier tasks in
  // work.
  void Make(const HaulvaneMapTiles* tiles = nullptr) {
    page = std::make_shared<MapPage>(port, tiles);
    page->SetDispatcher(ui);
    page->Working.Subscribe([this](base::Task<> task) { work.push_back(task); });
    scene.SetDispatcher(ui);
    scene.SetRoot(page);
    tirsane::UiElement::Place(*page, tirsane::gfx::Rect::FromXYWH(0, 0, Width, Height));
    Frame();
  }
  void Frame(float elapsed = 0.2f) { scene.Render(surface->Canvas(), elapsed); }
  // The ASSERT leaves this helper, not the calling test, so after a failed load the test carries
  // on and reports its own mismatches as well.
  void Requery() {
    auto task = page->RequeryAsync();
    ASSERT_EQ(RunOn(*ui, task), nullptr);
  }
  // The list is left as it is, so a second call goes over finished tasks again. Tests that count
  // tasks or index into the list clear it themselves.
  void FinishWork() {
    for (const auto& task : work) EXPECT_EQ(haulvane_screens_test::MessageOf(RunOn(*ui, task)), "");
  }
  // Frames until the map has every layer's features for its view.
  void Settle(int maxFrames = 400) {
    // The loading flag is first trusted on the fourth frame (i is 3), because early frames may
    // come before any layer has asked for features. Reaching maxFrames is not a failure here; the
    // checks after Settle have to notice it.
    for (int i = 0; i < maxFrames; ++i) {
      Frame();
      if (i > 2 && !page->Map()->IsLoadingFeatures()) break;
    }
    // One more second of scene time lets running animations end, and the last frame draws the
    // result without advancing the clock.
    for (float elapsed : {0.5f, 0.5f, 0.0f}) Frame(elapsed);
  }
  void Save(const std::string& name) { surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/" + name); }
  int TabShown() const { return page->Side()->Tabs()->SelectedIndex(); }

  // Members are destroyed in reverse order, so the theme and the dispatcher declared up here
  // outlive the page and the scene that use them.
  tirsane::testing::ThemeScope theme;
  std::shared_ptr<tirsane::FrameDispatcher> ui = std::make_shared<tirsane::FrameDispatcher>();
  std::shared_ptr<FakeMapQueries> port = std::make_shared<FakeMapQueries>();
  std::shared_ptr<MapPage> page;
  std::vector<base::Task<>> work;
  tirsane::UiScene scene;
  std::unique_ptr<tirsane::gfx::Surface> surface = tirsane::gfx::Surface::Create(1280, 820);
};

TEST_F(MapPageScene, TheFirstViewFramesThePinsOnceAndNeverMovesAgain) {
  struct Case {
    const char* Name;
    MapPins Answer;
    // A negative value skips the zoom check, for the case where only the centre is of interest.
    double Zoom;
  } cases[] = {
      {"one port", PinsOf({PortAt("USMIA", "Miami", 25.7743, -80.17)}), 11},
      {"opposite coasts",
       PinsOf({PortAt("USMIA", "Miami", 25.77, -80.17), PortAt("USLAX", "Los Angeles", 33.73, -118.26)}), 5},
      {"terminals without ports",
       PinsOf({}, {TerminalAt("t1", "A", "USMIA", "T1", 25.77, -80.16),
                   TerminalAt("t2", "B", "USMIA", "", 25.80, -80.25)}),
       -1},
  };
  for (const Case& c : cases) {
    // A fresh fake and page for each case: a page that has placed its view once would ignore the
    // next case's pins.
    port = std::make_shared<FakeMapQueries>();
    port->PinsAnswer = c.Answer;
    Make();
    Requery();
    EXPECT_TRUE(page->IsPlaced()) << c.Name;
    if (c.Zoom > 0) {
      EXPECT_DOUBLE_EQ(page->Map()->Zoom(), c.Zoom) << c.Name;
    }
    const GeoPoint placed = page->Map()->Center();
    const double zoom = page->Map()->Zoom();
    // A later answer with the pins elsewhere does not move the map.
    port->PinsAnswer = PinsOf({PortAt("USSEA", "Seattle", 47.6, -122.3)});
    Requery();
    EXPECT_EQ(page->Map()->Center(), placed) << c.Name;
    EXPECT_EQ(page->Map()->Zoom(), zoom) << c.Name;
  }
  // The last answer loaded in the loop was the Seattle port, so there is a port and the line is
  // blank. The terminals-only answer needs the new page below to be seen by itself.
  EXPECT_EQ(page->EmptyText()->Text(), "");

  port = std::make_shared<FakeMapQueries>();
  port->PinsAnswer = cases[2].Answer;
  Make();
  Requery();
  // With no port to go by, the terminals are framed: the middle of 25.77 and 25.80 is 25.785.
  EXPECT_NEAR(page->Map()->Center().Latitude, 25.785, 1e-9);
  EXPECT_EQ(page->EmptyText()->Text(), MapPage::NoPortsSentence);
  EXPECT_TRUE(page->EmptyText()->IsVisible());
}

TEST_F(MapPageScene, TwoPortsTakeTheHighestZoomThatFitsTheMap) {
  port->PinsAnswer =
      PinsOf({PortAt("USMIA", "Miami", 25.77, -80.17), PortAt("USPEF", "Port Everglades", 26.09, -80.12)});
  Make();
  // The map gets its size by hand and no frame runs before Show, so 800 by 500 is the size the fit
  // works with.
  tirsane::UiElement::Place(*page->Map(), tirsane::gfx::Rect::FromXYWH(0, 0, 800, 500));
  page->Show(&*port->PinsAnswer, nullptr);
  double expected = 5;
  // The expected zoom is worked out separately, from 12 downwards, with 5 as the floor when
  // nothing fits. The limits 752 and 452 are the map's 800 and 500 less 24 pixels on each side.
  // The ports' box is about 518 pixels high at zoom 11, which is too much, and about 259 at zoom
  // 10, so 10 wins.
  for (int z = 12; z >= 5; --z) {
    // These are the north-west and south-east corners of the box around both ports, not the ports
    // themselves: each corner takes its latitude from one port and its longitude from the other.
    const auto [x1, y1] = tirsane::maps::WebMercator::Project({26.09, -80.17}, z);
    const auto [x2, y2] = tirsane::maps::WebMercator::Project({25.77, -80.12}, z);
    if (std::abs(x2 - x1) <= 752 && std::abs(y2 - y1) <= 452) {
      expected = z;
      break;
    }
  }
  EXPECT_EQ(page->Map()->Zoom(), expected);
  EXPECT_EQ(expected, 10);
}

TEST_F(MapPageScene, AFocusSetFirstIsTheFirstView) {
  port->PinsAnswer = PinsOf({PortAt("USMIA", "Miami", 25.77, -80.17)});
  Make();
  // The bounds run west, south, east, north, so their centre is 32.8, -96.8. The focus is set
  // before the first answer arrives; the Miami pin in that answer must not take the view from it.
  page->SetFocus(GeoBounds{-97.0, 32.6, -96.6, 33.0});
  Requery();
  EXPECT_NEAR(page->Map()->Center().Latitude, 32.8, 1e-9);
  EXPECT_NEAR(page->Map()->Center().Longitude, -96.8, 1e-9);
}

// In MapReach the first flag is for pins and the second for layers. An unknown reach says nothing
// about layers, and the answer's own notes follow the page's sentence after two spaces.
TEST_F(MapPageScene, TheEmptyLineSaysWhyTheMapIsThin) {
  struct Case {
    std::optional<MapReach> Reach;
    MapPins Answer;
    std::string Line;
  } cases[] = {
      {MapReach{false, false}, PinsOf({}),
       std::string(MapPage::NoPlacesSentence) + "  " + MapPage::NoLayersSentence},
      {std::nullopt, PinsOf({}, {}, {}, {"The install has 2 ports without a position."}),
       std::string(MapPage::NoPortsSentence) + "  The install has 2 ports without a position."},
      {MapReach{true, true}, PinsOf({}, {}, {CityAt("1", "Doral", "FL", 25.8, -80.35)}),
       MapPage::NoPortsSentence},
      {MapReach{true, false}, PinsOf({PortAt("USMIA", "Miami", 25.77, -80.17)}), MapPage::NoLayersSentence},
  };
  for (const Case& c : cases) EXPECT_EQ(MapPage::EmptySentences(c.Answer, c.Reach), c.Line);

  port->ReachAnswer = MapReach{false, false};
  port->PinsAnswer = PinsOf({});
  Make();
  Requery();
  EXPECT_EQ(page->EmptyText()->Text(), cases[0].Line);
  // An answer without pins gives nothing to frame, so it does not count as the first view.
  EXPECT_FALSE(page->IsPlaced());

  // An unreachable install replaces the whole line with its message, yet the task ends without an
  // exception, which Requery asserts.
  port->Unreachable = "The install did not answer.";
  Requery();
  EXPECT_EQ(page->EmptyText()->Text(), "The install did not answer.");

  // With no port the sentences are there from construction, in the other order and one space
  // apart, and a requery completes at once instead of failing.
  auto portless = std::make_shared<MapPage>(nullptr, nullptr);
  EXPECT_EQ(portless->EmptyText()->Text(),
            std::string(MapPage::NoLayersSentence) + " " + MapPage::NoPlacesSentence);
  EXPECT_TRUE(portless->RequeryAsync().IsCompletedSuccessfully());
  EXPECT_THROW(portless->Show(nullptr, nullptr), base::ArgumentNullException);
}

// A terminal with a code is labelled by port and code in the mono face, while one with an empty
// code falls back to its name. The way a port was placed is worded at more length in the tooltip
// than in the fields.
TEST_F(MapPageScene, PinsBecomeFeaturesWithTheirCodesAndWords) {
  const MapPins pins =
      PinsOf({PortAt("USMIA", "Miami", 25.77, -80.17, "locode")},
             {TerminalAt("t1", "South Florida Container Terminal", "USMIA", "T1", 25.77, -80.16),
              TerminalAt("t2", "Depot", "USMIA", "", 25.8, -80.2)},
             {CityAt("1271400", "Westchester", "FL", 25.75, -80.33, true)});
  const auto ports = MapPinFeatures::Ports(pins);
  EXPECT_EQ(ports[0]->Tooltip(),
            "USMIA · Miami · placed by its UN/LOCODE point (the locality, about a kilometre)");
  EXPECT_EQ(ports[0]->Fields()[2].Value, "its UN/LOCODE point (about a kilometre)");
  const auto terminals = MapPinFeatures::Terminals(pins);
  // Casting to a reference throws when the feature is of another type, so a wrong type fails the
  // test here. The references stay valid as long as the terminals list does.
  const auto& coded = dynamic_cast<const tirsane::maps::PointFeature&>(*terminals[0]);
  EXPECT_EQ(coded.Label(), "USMIA·T1");
  EXPECT_TRUE(coded.Mono());
  EXPECT_EQ(coded.Tooltip(), "USMIA·T1 · South Florida Container Terminal");
  const auto& plain = dynamic_cast<const tirsane::maps::PointFeature&>(*terminals[1]);
  EXPECT_EQ(plain.Label(), "Depot");
  EXPECT_FALSE(plain.Mono());
  const auto cities = MapPinFeatures::Cities(pins);
  EXPECT_EQ(cities[0]->Tooltip(), "Westchester, FL · CDP");
  EXPECT_EQ(dynamic_cast<const tirsane::maps::PointFeature&>(*cities[0]).Pin(),
            tirsane::maps::PinShape::HollowDot);

  // The two postal kinds share one word; other kinds get a capital first letter and keep their
  // underscores. The last case starts with a letter that takes two bytes in UTF-8, so capitalising
  // byte by byte would break it.
  struct Word {
    const char* Kind;
    const char* Shown;
  } words[] = {{"zcta", "Postal code"},
               {"postal", "Postal code"},
               {"weigh_station", "Weigh_station"},
               {"truck_network", "Truck_network"},
               {"building", "Building"},
               {"", ""},
               {"élan", "Élan"}};
  for (const Word& w : words) EXPECT_EQ(MapPage::KindWord(w.Kind), w.Shown) << w.Kind;
}

TEST_F(MapPageScene, ASelectionReadsTheMapThenMergesTheInstallsAnswerUnlessItMovedOn) {
  haulvane_map_test::FillMiami(*port);
  MapSelection described;
  described.Kind = "port";
  described.Title = "Port of Miami";
  described.Facts =
      haulvane_map_test::Records(std::vector<MapSelectionFact>{{"Name", "PortMiami"}, {"Terminals", "3"}});
  port->Descriptions["USMIA"] = described;
  Make();
  Requery();
  // Held from here on, after the pins are loaded, so both selections below are made while their
  // descriptions are still outstanding.
  port->Hold = true;
  page->OnSelectionChanged(MapFeatureRef{"USMIA", "port"});
  // The same pane object is reused for every selection, so this reference shows the current state
  // throughout the test.
  const auto& selection = *page->Side()->Selection();
  EXPECT_EQ(selection.Title(), "USMIA · Miami");
  EXPECT_EQ(selection.KindWord(), "Port");
  EXPECT_EQ(TabShown(), 1);
  // No feature has this id, so the id itself becomes the title and there are no facts to read from
  // the map.
  page->OnSelectionChanged(MapFeatureRef{"nowhere", "weigh_station"});
  EXPECT_EQ(selection.Title(), "nowhere");
  EXPECT_TRUE(selection.ShownFacts().empty());
  ASSERT_EQ(work.size(), 2u);
  port->Release();
  FinishWork();
  // The port's answer came after the selection moved on: nothing changed.
  EXPECT_EQ(selection.Title(), "nowhere");
  EXPECT_EQ(selection.KindWord(), "Weigh_station");

  port->Hold = false;
  work.clear();
  page->OnSelectionChanged(MapFeatureRef{"USMIA", "port"});
  FinishWork();
  EXPECT_EQ(selection.Title(), "Port of Miami");
  // The map's facts that the answer does not repeat stay in front, and the answer's facts follow
  // in their own order. The title comes from the answer as well.
  EXPECT_EQ(
      selection.ShownFacts(),
      (SelectionPane::Facts{
          {"LOCODE", "USMIA"}, {"Placed by", "its terminals"}, {"Name", "PortMiami"}, {"Terminals", "3"}}));
  // A failed description keeps what the map already gave and appends the message as a "Record"
  // fact.
  port->Unreachable = "The install did not answer.";
  work.clear();
  page->OnSelectionChanged(MapFeatureRef{"t1", "terminal"});
  FinishWork();
  EXPECT_EQ(selection.ShownFacts().back(), (SelectionPane::Fact{"Record", "The install did not answer."}));
  EXPECT_EQ(selection.Title(), "USMIA·T1 · South Florida Container Terminal");
  page->OnSelectionChanged(std::nullopt);
  EXPECT_TRUE(selection.Hint()->IsVisible());
}

TEST_F(MapPageScene, StreetScenesReloadOnlyPast150MetresAndNotAfterClosing) {
  haulvane_map_test::FillMiami(*port);
  Make();
  Requery();
  page->OpenStreet();
  FinishWork();
  EXPECT_EQ(page->StreetButton()->Text(), "Close street view");
  EXPECT_EQ(port->CallsOf("Buildings"), 1);
  EXPECT_EQ(page->Scene().At, page->Map()->Center());
  // The counts are FillMiami's twelve buildings and its two primary and two secondary lines.
  EXPECT_EQ(page->Street()->Label(), "12 buildings · 4 road segments within 400 m");
  EXPECT_EQ(page->Map()->Highlight(), page->Map()->Center());

  // Copied before the camera moves, so both distances below are measured from where the first
  // scene was loaded.
  const GeoPoint at = page->Scene().At;
  // At 100 m the loaded scene still serves and the count stays at 1; at 200 m it is past 150 and a
  // second load follows. The highlight on the map follows the camera in both cases.
  for (const auto& [metres, loads] : std::vector<std::pair<double, int>>{{100, 1}, {200, 2}}) {
    auto camera = page->Street()->Camera();
    camera.At = tirsane::maps::StreetView::Offset(at, metres, 0);
    page->Street()->SetCamera(camera);
    page->OnStreetViewChanged();
    FinishWork();
    EXPECT_EQ(port->CallsOf("Buildings"), loads) << metres;
    EXPECT_EQ(page->Map()->Highlight(), camera.At);
  }

  // The move starts a load that cannot finish before the street view closes. Its late answer must
  // then leave the scene as it was, or a closed view would change behind the user's back.
  port->Hold = true;
  work.clear();
  const StreetScene before = page->Scene();
  page->MoveEye({25.80, -80.20});
  page->CloseStreet();
  EXPECT_FALSE(page->Map()->Highlight());
  port->Release();
  FinishWork();
  EXPECT_EQ(page->Scene(), before);
  EXPECT_EQ(page->StreetButton()->Text(), "Street view");
}

TEST_F(MapPageScene, ANarrowPageFoldsTheLayerPanelAndKeepsTheLayersTab) {
  Make();
  // Even while the selection is the tab in front.
  page->OnSelectionChanged(MapFeatureRef{"USMIA", "port"});
  Frame();
  EXPECT_EQ(TabShown(), 1);
  // At 880 wide the layer panel folds to its 36 wide strip. The strip has no tab headers to click,
  // so the layers tab has to come to the front by itself.
  tirsane::UiElement::Place(*page, tirsane::gfx::Rect::FromXYWH(0, 0, 880, 600));
  Frame();
  Frame();
  EXPECT_TRUE(page->LayerPanel()->IsCollapsed());
  EXPECT_FLOAT_EQ(page->Side()->Bounds().Width(), 36);
  EXPECT_FLOAT_EQ(page->Side()->Tabs()->HeaderHeight(), 0);
  EXPECT_EQ(TabShown(), 0);
}

TEST_F(MapPageScene, DrawsTheMapAtZoom11) {
  haulvane_map_test::FillMiami(*port);
  Make();
  Requery();
  Settle();
  EXPECT_EQ(page->Map()->Zoom(), 11);
  // These are the two postal codes that FillMiami gives to two zones at once; a code held by one
  // zone is not hatched.
  EXPECT_EQ(page->Map()->HatchedFeatures(), (std::vector<std::string>{"33102", "33104"}));
  Save("haulvane-map.png");

  MapSelection described;
  described.Title = "Port of Miami";
  described.Facts = haulvane_map_test::Records(std::vector<MapSelectionFact>{
      {"Authority", "Miami-Dade County"}, {"Terminals", "3"}, {"Calls this week", "41"}});
  port->Descriptions["USMIA"] = described;
  // The map's own selection and the page's handler are both set by hand: the first marks the
  // feature for the picture, the second fills the pane.
  page->Map()->SetSelectedFeature(MapFeatureRef{"USMIA", "port"});
  page->OnSelectionChanged(MapFeatureRef{"USMIA", "port"});
  FinishWork();
  Settle();
  Save("haulvane-map-selection.png");

  page->Map()->SetZoom(16);
  // This point lies in the gap between the second and third column of FillMiami's buildings and
  // between two of its rows, so the street view opens on a crossing with buildings around it. It
  // is set before OpenStreet, which loads around the map's centre.
  page->Map()->SetCenter({25.7752, -80.1922});
  page->OpenStreet();
  FinishWork();
  auto camera = page->Street()->Camera();
  // The two offsets make a move of about 122 m, under the 150 m that would load a new scene, so
  // the buildings loaded at the crossing stay in the picture.
  camera.At = tirsane::maps::StreetView::Offset(camera.At, -20, -120);
  camera.Bearing = 8;
  camera.EyeMetres = 4;
  camera.Pitch = 3;
  page->Street()->SetCamera(camera);
  page->OnStreetViewChanged();
  Settle();
  Save("haulvane-map-street.png");
}

// Neighbouring tiles get different shades, so tile borders show in the picture: a step in x moves
// the remainder by 2 and a step in y by 3, modulo 5. For z 11 and y 0, x 1 gives 18 % 5 = 3 and
// shade 106, while x 2 gives 0 and shade 70. The two bands sit at the same offsets in each tile
// and so join into straight roads.
std::string AerialTilePng(int z, int x, int y) {
  auto tile = tirsane::gfx::Surface::Create(256, 256);
  auto& canvas = tile->Canvas();
  const uint8_t shade = static_cast<uint8_t>(70 + ((x * 7 + y * 13 + z) % 5) * 12);
  canvas.Clear(tirsane::gfx::Color::FromArgb(255, 40, shade, 45));
  canvas.DrawRect(tirsane::gfx::Rect::FromXYWH(0, 120, 256, 16),
                  tirsane::gfx::FillPaint(tirsane::gfx::Color::FromArgb(255, 150, 150, 140)));
  canvas.DrawRect(tirsane::gfx::Rect::FromXYWH(60, 0, 10, 256),
                  tirsane::gfx::FillPaint(tirsane::gfx::Color::FromArgb(255, 150, 150, 140)));
  const auto bytes = tile->EncodePng();
  // Built from a range and not from a C string, because PNG data contains zero bytes.
  return std::string(bytes.begin(), bytes.end());
}

TEST_F(MapPageScene, DrawsAerialTilesFromTheTileServerThroughTheDiskCache) {
  test_support::FakeTileServer server;
  server.SetPainter(
      [](const test_support::FakeTileServer::Ask& ask) { return AerialTilePng(ask.Z, ask.X, ask.Y); });
  // The process id keeps parallel runs apart. The folder is emptied first, because tiles left by
  // an earlier run could be served from disk and never reach the server's counter.
  const auto cacheRoot =
      std::filesystem::temp_directory_path() / ("haulvane-map-aerial-" + std::to_string(::getpid()));
  std::filesystem::remove_all(cacheRoot);
  const HaulvaneMapTiles tiles =
      HaulvaneMapTiles::Usgs(std::make_shared<base::http::HttpClient>(), cacheRoot.string(),
                             server.ExportEndpoint(), server.CacheEndpoint());
  haulvane_map_test::FillMiami(*port);
  Make(&tiles);
  Requery();
  page->LayerPanel()->SetBasemap(tirsane::maps::MapBasemap::Aerials);
  // Replies arrive in real time, so the loop really sleeps between frames. It gives up after 300
  // rounds, which is why the count is checked again below.
  for (int i = 0; i < 300 && server.TileRequests() < 12; ++i) {
    Frame(0.05f);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // The counter rises when a tile is asked for, not when it is drawn, so these rounds leave time
  // for the last replies to arrive and be stored.
  for (int i = 0; i < 100; ++i) {
    Frame(0.05f);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  Settle();
  EXPECT_GE(server.TileRequests(), 12);
  // The last folder is the zoom level, the 11 that a single port gives the first view.
  EXPECT_TRUE(std::filesystem::exists(cacheRoot / "tiles" / "usgs-aerials-2" / "11"));
  EXPECT_NE(page->Map()->Credit().find("USGS National Map · NAIP"), std::string::npos);
  Save("haulvane-map-aerial.png");
  page.reset();
  std::filesystem::remove_all(cacheRoot);
}

}  // namespace
}  // namespace modules::haulvane
