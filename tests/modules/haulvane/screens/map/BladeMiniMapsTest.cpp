/*
 * Checks the small maps that appear beside the selected row of a place, terminal or city list.
 * Lists attached to one BladeMiniMaps share a single load of the pins, which the first selection
 * starts and hands out as work; selections made after it draw from the loaded pins. The tests hold
 * back, release or fail the port's answer and drain the dispatcher themselves, so they can look at
 * the state before and after the pins arrive. The last test builds a map directly and renders it
 * to an image.
 */
#include <gtest/gtest.h>

#include "../HaulvaneScreenFakes.h"
#include "MiamiMap.h"
#include "base/Exceptions.h"
#include "markup/contracts/MainViewContract.h"
#include "markup/frames/IMainViewRecords.h"
#include "markup/frames/MainView.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/haulvane/contracts/areas/CityView.h"
#include "modules/haulvane/contracts/places/Place.h"
#include "modules/haulvane/contracts/terminals/TerminalRow.h"
#include "modules/haulvane/screens/map/BladeMiniMaps.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/maps/MapLayer.h"
#include "tirsane/maps/MapView.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/theme/ThemeScope.h"

namespace modules::haulvane {
namespace {

using haulvane_map_test::FakeMapQueries;
using haulvane_screens_test::RunOn;

// Rows are places, terminal rows or city views; the blade only needs their figure.
class MiniMapRecords final : public markup::IMainViewRecords {
 public:
  std::optional<std::string> Cell(const Row& row, std::string_view) const override { return row.ToString(); }
  bool Matches(const Row&, std::string_view) const override { return true; }
  std::optional<std::string> Derived(std::string_view, const Rows&) const override { return std::nullopt; }
  std::optional<std::string> Summary(const Row&) const override { return std::nullopt; }
  std::optional<std::string> Status(const Row&) const override { return std::nullopt; }
  std::optional<std::string> Refusal(const Row&, const markup::MainViewAction&) const override {
    return std::nullopt;
  }
};

// Builds a real list view over the rows with a single column, since the tests need its selection
// and its figure host, not its contents.
std::shared_ptr<markup::MainView> MiniMapList(const markup::MainView::Rows& rows) {
  auto contract = std::make_shared<const markup::MainViewContract>(markup::MainViewContract::Parse(
      R"json({"columns": [{"key": "name", "width": "minmax(200px, 1fr)", "keep": true}]})json"));
  auto view = std::make_shared<markup::MainView>(contract, std::make_shared<MiniMapRecords>());
  view->Show(&rows);
  return view;
}

// Sets just the code, because a place is matched to its pin by LOCODE.
Place PlaceOf(std::string locode) {
  Place place;
  place.Locode = std::move(locode);
  return place;
}

// The two coordinates are separate so that a test can give a row half a position.
TerminalRow TerminalRowAt(std::optional<double> lat, std::optional<double> lon) {
  Terminal terminal;
  terminal.Id = "t1";
  terminal.Latitude = lat;
  terminal.Longitude = lon;
  TerminalRow row;
  row.Terminal = terminal;
  return row;
}

class MiniMaps : public ::testing::Test {
 protected:
  MiniMaps() { haulvane_map_test::FillMiami(*port); }
  // The returned action stores the work without running it, which leaves it to the test when the
  // dispatcher is drained. It captures the fixture, so it must not be used after it.
  BladeMiniMaps::WorkingAction Collect() {
    return [this](base::Task<> task) { work.push_back(task); };
  }
  // Null both when the view has no figure host and when the host holds no figure.
  static std::shared_ptr<tirsane::UiElement> Shown(const markup::MainView& view) {
    const auto& host = view.Frame()->FigureHost();
    return host ? host->Figure() : nullptr;
  }

  tirsane::testing::ThemeScope theme;
  std::shared_ptr<tirsane::FrameDispatcher> ui = std::make_shared<tirsane::FrameDispatcher>();
  std::shared_ptr<FakeMapQueries> port = std::make_shared<FakeMapQueries>();
  // Built from port, which therefore has to be declared before it.
  std::shared_ptr<BladeMiniMaps> maps = std::make_shared<BladeMiniMaps>(port);
  std::vector<base::Task<>> work;
};

TEST_F(MiniMaps, ThePinsArriveOnTheFrameThreadAndOnlyTheStartingListIsRebound) {
  // Keeps the port's answer back until Release, so the selections below happen while the pins are
  // still missing.
  port->Hold = true;
  const Place miami = PlaceOf("USMIA");
  auto ports = MiniMapList({tirsane::Item(miami), tirsane::Item(PlaceOf("USXXX"))});
  auto terminals =
      MiniMapList({tirsane::Item(TerminalRowAt(25.77, -80.16)), tirsane::Item(TerminalRowAt(25.77, {}))});
  EXPECT_THROW(maps->Attach(nullptr, Collect(), ui), base::ArgumentNullException);
  EXPECT_THROW(maps->Attach(ports, nullptr, ui), base::ArgumentNullException);
  maps->Attach(ports, Collect(), ui);
  maps->Attach(terminals, Collect(), ui);

  ports->List()->SetSelectedItem(ports->Source()[0]);
  EXPECT_FALSE(Shown(*ports));
  // A load is already under way, so this selection adds neither work nor a second call to the
  // port.
  terminals->List()->SetSelectedItem(terminals->Source()[0]);
  EXPECT_FALSE(Shown(*terminals));
  ASSERT_EQ(work.size(), 1u);
  EXPECT_EQ(port->CallsOf("Pins"), 1);

  // The answer completes on a pool thread; the pins are taken only when the frame drains.
  port->Release();
  // Gives the pool thread time to deliver the answer. The pins must still be absent, because
  // nothing has drained the dispatcher yet.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(maps->Loaded());
  EXPECT_TRUE(maps->Pins().Ports->empty());
  ASSERT_EQ(RunOn(*ui, work[0]), nullptr);
  EXPECT_TRUE(maps->Loaded());
  // No new selection was made: the list whose selection started the load is bound again when the
  // pins arrive.
  auto figure = std::dynamic_pointer_cast<tirsane::maps::MapView>(Shown(*ports));
  ASSERT_TRUE(figure);
  EXPECT_DOUBLE_EQ(figure->Zoom(), 12);
  // The highlighted point is the pin's position, as the row itself carries no coordinates.
  EXPECT_EQ(figure->Highlight(), (tirsane::maps::GeoPoint{25.7743, -80.17}));
  EXPECT_FALSE(Shown(*terminals));  // until its next selection
  terminals->List()->SetSelectedItem(terminals->Source()[1]);
  EXPECT_FALSE(Shown(*terminals));  // a latitude without a longitude
  terminals->List()->SetSelectedItem(terminals->Source()[0]);
  ASSERT_TRUE(Shown(*terminals));
  ports->List()->SetSelectedItem(ports->Source()[1]);
  EXPECT_FALSE(Shown(*ports));  // a LOCODE without a pin
  EXPECT_EQ(port->CallsOf("Pins"), 1);
  EXPECT_EQ(work.size(), 1u);
}

// A port that answers at once binds the pins inside the first selection's figure call, on each of the
// three lists; the rebinding must not free the figure that is running (it crashed here).
TEST_F(MiniMaps, PinsReadAtOnceRebindInsideTheFirstSelection) {
  CityView miami;
  miami.City = ServiceAreaCity{};
  miami.City->Latitude = 25.7617;
  miami.City->Longitude = -80.1918;
  const std::vector<markup::MainView::Rows> lists{{tirsane::Item(PlaceOf("USMIA"))},
                                                  {tirsane::Item(TerminalRowAt(25.77, -80.16))},
                                                  {tirsane::Item(miami)}};
  for (const auto& rows : lists) {
    // A fresh instance for each kind of row, so each one goes through its own first load. That
    // gives three pieces of work in total.
    auto once = std::make_shared<BladeMiniMaps>(port);
    auto list = MiniMapList(rows);
    once->Attach(list, Collect(), ui);
    list->List()->SetSelectedItem(list->Source()[0]);
    // Loaded as soon as the selection returns, without running a frame.
    EXPECT_TRUE(once->Loaded());
    EXPECT_TRUE(Shown(*list)) << rows[0].ToString().value_or("");
  }
  EXPECT_EQ(work.size(), 3u);
}

TEST_F(MiniMaps, AFailedLoadLeavesTheBladesWithoutAFigure) {
  port->Unreachable = "gone";
  auto cities = MiniMapList({tirsane::Item(CityView{})});
  maps->Attach(cities, Collect(), ui);
  cities->List()->SetSelectedItem(cities->Source()[0]);
  ASSERT_EQ(work.size(), 1u);
  EXPECT_NE(RunOn(*ui, work[0]), nullptr);
  EXPECT_FALSE(maps->Loaded());
  // The failed attempt is kept, and that is what stops a later selection from starting another.
  EXPECT_FALSE(maps->Loading().IsNull());
  port->Unreachable.reset();
  // Cleared first, so that selecting the same row again is a real change. The port answers by now,
  // yet the work count stays at 1.
  cities->List()->SetSelectedItem({});
  cities->List()->SetSelectedItem(cities->Source()[0]);
  EXPECT_EQ(work.size(), 1u);
  EXPECT_FALSE(Shown(*cities));

  auto portless = std::make_shared<BladeMiniMaps>(nullptr);
  auto list = MiniMapList({tirsane::Item(PlaceOf("USMIA"))});
  portless->Attach(list, Collect(), ui);
  list->List()->SetSelectedItem(list->Source()[0]);
  // Without a port there is nothing to load; the one entry is left from the failed attempt above.
  EXPECT_EQ(work.size(), 1u);
}

TEST_F(MiniMaps, DrawsAFixedMapOfThePlaceAndItsNeighbours) {
  ASSERT_EQ(RunOn(*ui, maps->LoadThenBindAsync({}, ui)), nullptr);
  const auto neighbours = maps->Neighbours();
  // Ports come first and terminals follow, with a city in the last place, as the ids at positions
  // 0, 1 and 6 show.
  ASSERT_EQ(neighbours.size(), 7u);
  EXPECT_EQ(neighbours[0]->Id(), "port:USMIA");
  EXPECT_EQ(neighbours[1]->Id(), "terminal:t1");
  EXPECT_EQ(neighbours[6]->Id(), "city:1271400");
  EXPECT_FALSE(neighbours[0]->Label());

  auto map = maps->Build({25.7743, -80.17}, 11);
  EXPECT_TRUE(map->IsReadOnly());
  std::vector<std::string> ids;
  for (const auto& layer : map->Layers()) ids.push_back(layer->Id());
  EXPECT_EQ(ids, (std::vector<std::string>{"counties", "road_secondary", "road_primary", "neighbours"}));
  // The map needs a size before it is drawn; it is the same 340 by 180 as the surface.
  tirsane::UiElement::Place(*map, tirsane::gfx::Rect::FromXYWH(0, 0, 340, 180));
  auto surface = tirsane::gfx::Surface::Create(340, 180);
  // Runs frames until the features are in, for at most 200 rounds. The check begins with the
  // fourth round, so a map that has not yet started loading is not taken for a finished one.
  for (int i = 0; i < 200; ++i) {
    map->Update(0.2f);
    map->OnDraw(surface->Canvas());
    if (i > 2 && !map->IsLoadingFeatures()) break;
  }
  // Draws once more after the loop, so the saved image shows the map's latest state.
  map->OnDraw(surface->Canvas());
  surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/haulvane-blade-mini-map.png");
}

}  // namespace
}  // namespace modules::haulvane
