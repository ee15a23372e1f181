/*
 * These tests feed pointer and wheel events straight into a 400 × 300 map and check what they do
 * to its view, selection, cursor and tooltip. A pointer step starts with a move, so hover state is
 * current before a press or release is judged. Screen places become geographic ones through `At`,
 * which lets a test put a feature under a chosen pixel while the view is still unmoved. The last
 * test checks the plain geometry helpers without a map.
 */
#include <gtest/gtest.h>

#include <memory>

#include "MapTestSources.h"

#include "tirsane/maps/LineFeature.h"
#include "tirsane/maps/MapGeometry.h"
#include "tirsane/maps/MapView.h"
#include "tirsane/maps/PointFeature.h"
#include "tirsane/maps/PolygonFeature.h"

namespace tirsane::maps {
namespace {

// A 400 × 300 map at the origin, driven through its own input entries.
class MapInput : public ::testing::Test {
 protected:
  MapInput() { map->SetBounds(gfx::Rect::FromXYWH(0, 0, 400, 300)); }

  // The move comes first because a press acts on what the pointer is over, as it would with a real
  // mouse.
  void Press(gfx::Point at) {
    map->OnPointerMove({at});
    map->OnPointerDown({at});
  }
  void Release(gfx::Point at) {
    map->OnPointerMove({at});
    map->OnPointerUp({at});
  }
  GeoPoint At(float x, float y) const { return map->Unproject({x, y}); }
  template <class Layer>
  std::shared_ptr<Layer> AddLayer(MapFeatures features) {
    return fixtures::AddListLayer<Layer>(*map, std::move(features));
  }

  std::shared_ptr<MapView> map = std::make_shared<MapView>();
};

// Travel decides between click and pan: (2, 2) is about 2.8 px and still clicks, while 4 px pans
// and raises neither event.
TEST_F(MapInput, AShortPressClicksAndALongOnePans) {
  auto pin = std::make_shared<PointFeature>("p1", "yard", At(200, 150));
  AddLayer<PointLayer>({pin});
  int clicks = 0;
  std::vector<std::optional<MapFeatureRef>> selections;
  auto c = map->Clicked.SubscribeScoped([&](const GeoPoint&) { ++clicks; });
  auto s = map->SelectionChanged.SubscribeScoped(
      [&](const std::optional<MapFeatureRef>& r) { selections.push_back(r); });

  Press({200, 150});
  map->OnPointerMove({{202, 152}});
  Release({202, 152});
  EXPECT_EQ(clicks, 1);
  ASSERT_EQ(selections.size(), 1u);
  EXPECT_EQ(selections[0], (MapFeatureRef{"p1", "yard"}));

  const GeoPoint before = map->Center();
  Press({200, 150});
  // Release moves to (204, 150) before lifting, and that move is what turns the press into a pan.
  Release({204, 150});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(selections.size(), 1u);
  EXPECT_NE(map->Center(), before);
  EXPECT_EQ(map->Cursor(), CursorType::Hand);

  // A click on empty map clears the selection and still reports the place.
  Press({50, 250});
  // The spot is about 180 px from the pin, so the selection goes from p1 to nothing, which is a
  // change and raises a second event.
  Release({50, 250});
  EXPECT_EQ(clicks, 2);
  ASSERT_EQ(selections.size(), 2u);
  EXPECT_EQ(selections[1], std::nullopt);
}

// The buttons are stacked against the right edge: 360 + 28 + 12 = 400, and the lower one starts
// where the upper ends, 12 + 28 = 40.
TEST_F(MapInput, ZoomButtonsActOnlyWhenReleasedOverThemselves) {
  const gfx::Rect in = map->ZoomInButtonBounds();
  EXPECT_EQ(in, gfx::Rect::FromXYWH(360, 12, 28, 28));
  EXPECT_EQ(map->ZoomOutButtonBounds(), gfx::Rect::FromXYWH(360, 40, 28, 28));
  Press({374, 26});
  Release({300, 200});
  EXPECT_EQ(map->Zoom(), 8);
  Press({374, 26});
  // Leaving the button during the press does not cancel it; only the place of the release counts,
  // so this one zooms from 8 to 9.
  map->OnPointerMove({{300, 200}});
  Release({374, 26});
  EXPECT_EQ(map->Zoom(), 9);
  Press({374, 54});
  Release({374, 54});
  EXPECT_EQ(map->Zoom(), 8);
}

TEST_F(MapInput, TooltipsAndCursorOverTheButtons) {
  struct Case {
    double Zoom;
    gfx::Point At;
    const char* Tooltip;
    CursorType Cursor;
  } cases[] = {
      {8, {374, 26}, "Zoom in", CursorType::Hand},
      {20, {374, 26}, "Closest zoom", CursorType::Arrow},
      {8, {374, 54}, "Zoom out", CursorType::Hand},
      {5, {374, 54}, "Farthest zoom", CursorType::Arrow},
  };
  for (const Case& c : cases) {
    map->SetZoom(c.Zoom);
    map->OnPointerMove({c.At});
    EXPECT_EQ(map->Tooltip(), c.Tooltip);
    EXPECT_EQ(map->Cursor(), c.Cursor);
  }
  map->OnPointerLeave();
  EXPECT_EQ(map->Tooltip(), std::nullopt);
}

TEST_F(MapInput, ButtonsVanishOnASmallMapOrReadOnly) {
  // The two buttons end at 12 + 28 + 28 = 68, and the same 12 below makes 80, so a height of 79
  // has no room for them.
  map->SetBounds(gfx::Rect::FromXYWH(0, 0, 400, 79));
  EXPECT_EQ(map->ZoomInButtonBounds(), gfx::Rect());
  EXPECT_EQ(map->ZoomOutButtonBounds(), gfx::Rect());
  Press({374, 26});
  Release({374, 26});
  EXPECT_EQ(map->Zoom(), 8);
  map->SetBounds(gfx::Rect::FromXYWH(0, 0, 400, 80));
  EXPECT_NE(map->ZoomInButtonBounds(), gfx::Rect());
  map->SetIsReadOnly(true);
  EXPECT_EQ(map->ZoomInButtonBounds(), gfx::Rect());
}

TEST_F(MapInput, ReadOnlyIgnoresPressesMovesAndTheWheel) {
  map->SetIsReadOnly(true);
  const GeoPoint before = map->Center();
  Press({200, 150});
  // A 60 px drag would pan a map that takes input, so an unchanged center shows the press was
  // ignored.
  Release({260, 150});
  EXPECT_FALSE(map->OnScroll(1, 0));
  EXPECT_EQ(map->Center(), before);
  EXPECT_EQ(map->Zoom(), 8);
}

TEST_F(MapInput, TheWheelZoomsAboutThePointerAtMostALevel) {
  // OnScroll takes no position, so the pointer must be placed first to give the zoom its fixed
  // point.
  map->OnPointerMove({{100, 80}});
  const GeoPoint under = At(100, 80);
  // Three steps are cut to one level, 8 to 9, while the next quarter step passes whole and gives
  // 9.25.
  EXPECT_TRUE(map->OnScroll(3, 0));
  EXPECT_DOUBLE_EQ(map->Zoom(), 9);
  EXPECT_TRUE(map->OnScroll(0.25f, 0));
  EXPECT_DOUBLE_EQ(map->Zoom(), 9.25);
  EXPECT_NEAR(At(100, 80).Latitude, under.Latitude, 1e-6);
  EXPECT_NEAR(At(100, 80).Longitude, under.Longitude, 1e-6);
  EXPECT_FALSE(map->OnScroll(0, 0));
}

TEST_F(MapInput, HitTestingTolerancesAndOrder) {
  auto first = std::make_shared<PointFeature>("first", "pin", At(100, 100));
  auto second = std::make_shared<PointFeature>("second", "pin", At(100, 100));
  AddLayer<PointLayer>({first, second});
  // Both pins share one place, and the later one in the list wins. At (106, 106) the squared
  // distance is 72, over the 64 that 8 px allows.
  EXPECT_EQ(map->FeatureAt({104, 104}), second);  // 32 px² away: within 8 px
  EXPECT_EQ(map->FeatureAt({106, 106}), nullptr);

  LineStyle wide = LineStyle::Default;
  wide.Width = 10;
  auto thick =
      std::make_shared<LineFeature>("thick", "road", std::vector<GeoPoint>{At(20, 200), At(180, 200)});
  thick->SetStyle(wide);
  LineStyle hair;
  hair.Width = 0;
  auto thin =
      std::make_shared<LineFeature>("thin", "road", std::vector<GeoPoint>{At(220, 200), At(380, 200)});
  thin->SetStyle(hair);
  AddLayer<LineLayer>({thick, thin});
  // A line's reach grows with its width: 10 px wide is hit 5.9 px from its middle but not 6.2 px,
  // and zero width still gives a reach of about 4 px.
  EXPECT_EQ(map->FeatureAt({100, 205.9f}), thick);
  EXPECT_EQ(map->FeatureAt({100, 206.2f}), nullptr);
  EXPECT_EQ(map->FeatureAt({300, 203.9f}), thin);
  EXPECT_EQ(map->FeatureAt({300, 204.2f}), nullptr);
  EXPECT_EQ(map->FeatureAt({500, 200}), nullptr);  // outside the element
}

TEST_F(MapInput, PolygonsHitEvenOddAndUnselectableLayersAreSkipped) {
  std::vector<std::vector<GeoPoint>> rings = {{At(20, 20), At(180, 20), At(180, 180), At(20, 180)},
                                              {At(80, 80), At(120, 80), At(120, 120), At(80, 120)}};
  auto donut = std::make_shared<PolygonFeature>("donut", "zone", rings);
  auto below =
      std::make_shared<PolygonFeature>("below", "zone", std::vector<std::vector<GeoPoint>>{rings[0]});
  AddLayer<PolygonLayer>({below});
  auto top = AddLayer<PolygonLayer>({donut});
  EXPECT_EQ(map->FeatureAt({40, 40}), donut);
  // A ray from the hole crosses the inner ring and the outer ring, an even count, so the point
  // lies outside the donut.
  EXPECT_EQ(map->FeatureAt({100, 100}), below);  // in the hole: the layer beneath
  top->IsSelectable = false;
  EXPECT_EQ(map->FeatureAt({40, 40}), below);
  // Hovering follows the same rule as FeatureAt and passes over the layer that cannot be selected.
  map->OnPointerMove({{40, 40}});
  EXPECT_EQ(map->HoveredFeature(), below);
}

TEST_F(MapInput, HoverTooltipFollowsFields) {
  auto pin = std::make_shared<PointFeature>("p", "yard", At(200, 150));
  pin->SetLabel("Yard 4");
  AddLayer<PointLayer>({pin});
  struct Case {
    std::optional<std::string> Tooltip;
    std::vector<MapField> Fields;
    std::optional<std::string> Shown;
  } cases[] = {{std::nullopt, {}, "Yard 4"},
               {"Open 24 h", {}, "Open 24 h"},
               {"Open 24 h", {{"Slots", "12"}}, std::nullopt}};
  for (const Case& c : cases) {
    pin->SetTooltip(c.Tooltip);
    pin->SetFields(c.Fields);
    map->OnPointerMove({{201, 150}});
    EXPECT_EQ(map->Tooltip(), c.Shown);
    EXPECT_EQ(map->Cursor(), CursorType::Hand);
  }
}

TEST(MapGeometry, DistanceToSegmentClampsToTheEnds) {
  EXPECT_FLOAT_EQ(MapGeometry::DistanceToSegment({5, 3}, {0, 0}, {10, 0}), 3);
  // The nearest point is the end (10, 0), so the distance is that of a 3-4-5 triangle, not the 4
  // to the endless line.
  EXPECT_FLOAT_EQ(MapGeometry::DistanceToSegment({13, 4}, {0, 0}, {10, 0}), 5);
  // A segment of no length is measured as a point, which must not divide by its zero length.
  EXPECT_FLOAT_EQ(MapGeometry::DistanceToSegment({3, 4}, {0, 0}, {0, 0}), 5);
  // Rings of fewer than three positions are skipped.
  EXPECT_FALSE(MapGeometry::Contains({{{0, 0}, {1, 1}}}, {0.5, 0.5}));
  // The ring does not repeat its first position; the closing edge is implied.
  EXPECT_TRUE(MapGeometry::Contains({{{0, 0}, {0, 2}, {2, 2}, {2, 0}}}, {1, 1}));
}

}  // namespace
}  // namespace tirsane::maps
