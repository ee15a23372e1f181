/*
 * Compares whole frames pixel by pixel: an unchanged map must repeat its picture, and each listed
 * change must show in the very next frame. Both tests build the same small scene, draw it to an
 * off-screen surface and read the pixels back. The label and hatching lists that a frame leaves on
 * the map are compared too. The current theme lies outside the scene, so a theme scope is opened
 * before each scene is built.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MapTestSources.h"

#include "MapViewTestAccess.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/maps/LineFeature.h"
#include "tirsane/maps/MapView.h"
#include "tirsane/maps/PointFeature.h"
#include "tirsane/maps/PolygonFeature.h"
#include "tirsane/theme/Theme.h"
#include "tirsane/theme/ThemeScope.h"

namespace tirsane::maps {
namespace {

// A 300 × 200 map with an area, a labelled road and three pins (one on the area), drawn on its own surface.
struct Scene {
  // The bounds come first because At() turns pixels into places through the map's current view.
  // Layers are added bottom to top: areas at index 0, roads at 1, pins at 2.
  Scene() {
    map->SetBounds(gfx::Rect::FromXYWH(0, 0, 300, 200));
    auto area = std::make_shared<PolygonFeature>(
        "area", "zip",
        std::vector<std::vector<GeoPoint>>{{At(20, 20), At(140, 20), At(140, 120), At(20, 120)}});
    area->SetLabel("33301");
    // Two holders make the area hatched under the default style.
    area->SetHolders({"north", "south"});
    areas = fixtures::AddListLayer<PolygonLayer>(*map, {area});
    areas->LabelMinZoom = 1;
    auto road =
        std::make_shared<LineFeature>("road", "road", std::vector<GeoPoint>{At(10, 180), At(290, 150)});
    road->SetLabel("Griffin Road");
    roads = fixtures::AddListLayer<LineLayer>(*map, {road});
    roads->LabelMinZoom = 1;
    pins = fixtures::AddListLayer<PointLayer>(*map,
                                              {Pin("p1", 200, 60), Pin("p2", 240, 90), Pin("p3", 80, 100)});
  }

  // The result depends on the view at the time of the call, so a place computed after a pan or
  // zoom differs for the same pixel.
  GeoPoint At(float x, float y) const { return map->Unproject({x, y}); }
  std::shared_ptr<PointFeature> Pin(const std::string& id, float x, float y) const {
    auto pin = std::make_shared<PointFeature>(id, "yard", At(x, y));
    pin->SetLabel("Yard " + id);
    return pin;
  }
  // Clears the old pixels but leaves the canvas transform alone, which lets a translation or
  // rotation set beforehand affect the frame.
  std::vector<uint32_t> Draw() {
    surface->Canvas().Clear();
    map->OnDraw(surface->Canvas());
    return surface->ReadPixels();
  }

  std::shared_ptr<MapView> map = std::make_shared<MapView>();
  std::unique_ptr<gfx::Surface> surface = gfx::Surface::Create(300, 200);
  std::shared_ptr<PolygonLayer> areas;
  std::shared_ptr<LineLayer> roads;
  std::shared_ptr<PointLayer> pins;
};

TEST(MapLayerRaster, AStandingMapRepeatsItsFrameAndWhatTheFrameLeft) {
  tirsane::testing::ThemeScope theme;
  Scene scene;
  const std::vector<uint32_t> first = scene.Draw();
  const auto labels = scene.map->PlacedLabels();
  const auto hatched = scene.map->HatchedFeatures();
  // Held by value, like the lists above, so the second draw can't alter what it is compared with.
  const auto pending = MapViewTestAccess::PendingLabels(*scene.map);
  // One area label, one road label and three pin labels; this also keeps the later comparisons
  // from passing on empty lists.
  ASSERT_EQ(labels.size(), 5u);
  ASSERT_EQ(hatched, std::vector<std::string>{"area"});

  EXPECT_EQ(scene.Draw(), first);
  EXPECT_EQ(scene.map->PlacedLabels(), labels);
  EXPECT_EQ(scene.map->HatchedFeatures(), hatched);
  EXPECT_EQ(MapViewTestAccess::PendingLabels(*scene.map), pending);
}

// After a standing frame, each change must show: the next frame equals a new map's first frame in the
// changed state, and differs from the frame before the change.
TEST(MapLayerRaster, AnyChangeTheLayersAreDrawnFromRedrawsThem) {
  // The change is a function because it is applied twice, to a drawn scene and to a new one.
  struct Case {
    const char* Name;
    std::function<void(Scene&)> Change;
  };
  // Many of these assign a layer's fields directly, and the last four touch only the theme or the
  // canvas, so the map gets no call telling it to redraw.
  const std::vector<Case> cases{
      {"pan", [](Scene& s) { s.map->PanBy(25, 10); }},
      {"zoom", [](Scene& s) { s.map->SetZoom(s.map->Zoom() + 0.5); }},
      {"selection",
       [](Scene& s) {
         s.map->SetSelectedFeature(MapFeatureRef{"p1", "yard"});
       }},
      {"hover",
       [](Scene& s) {
         // The pixel where p2 stands, so the pointer lands on a pin.
         s.map->UpdateHover({240, 90});
       }},
      {"layer style", [](Scene& s) { s.areas->Style.Fill = MapTone::Accent; }},
      {"line style", [](Scene& s) { s.roads->Style.Width = 4; }},
      {"pin radius", [](Scene& s) { s.pins->PinRadius = 7; }},
      {"labels off", [](Scene& s) { s.pins->ShowLabels = false; }},
      {"layer hidden", [](Scene& s) { s.roads->IsVisible = false; }},
      {"layer order", [](Scene& s) { std::swap(s.map->Layers()[0], s.map->Layers()[2]); }},
      {"new features",
       [](Scene& s) {
         s.pins->SetFeatures(std::make_shared<MapFeatureList>(MapFeatures{s.Pin("p4", 60, 150)}));
       }},
      {"theme", [](Scene&) { Theme::SetCurrent(ThemeData::Light()); }},
      {"text scale", [](Scene&) { Theme::Current()->Typography.Scale = 1.25f; }},
      {"half-pixel offset", [](Scene& s) { s.surface->Canvas().Translate(0.5f, 0); }},
      {"rotated canvas", [](Scene& s) { s.surface->Canvas().Rotate(3); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    tirsane::testing::ThemeScope theme;
    Scene standing;
    const std::vector<uint32_t> before = standing.Draw();
    // The second, unchanged draw makes the frame a standing one, so anything kept from it is in
    // place when the change comes.
    standing.Draw();
    c.Change(standing);
    const std::vector<uint32_t> after = standing.Draw();
    const auto labels = standing.map->PlacedLabels();

    // The theme cases have altered the current theme by now; the new scene must start from dark,
    // as the first did.
    Theme::SetCurrent(ThemeData::Dark());
    Scene fresh;
    // Applied before the first draw, so this scene has no earlier frame to reuse.
    c.Change(fresh);
    EXPECT_EQ(after, fresh.Draw());
    EXPECT_EQ(labels, fresh.map->PlacedLabels());
    // Without this, a change that had no visible effect would pass the comparisons above.
    EXPECT_NE(after, before);
  }
}

}  // namespace
}  // namespace tirsane::maps
