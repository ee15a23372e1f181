#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "MapTestSources.h"
#include "TileImages.h"

#include "MapViewTestAccess.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/maps/LineFeature.h"
#include "tirsane/maps/MapTones.h"
#include "tirsane/maps/MapView.h"
#include "tirsane/maps/PointFeature.h"
#include "tirsane/maps/PolygonFeature.h"
#include "tirsane/theme/Theme.h"
#include "tirsane/theme/ThemeScope.h"

namespace tirsane::maps {
namespace {

// Tiles that never arrive, under a credit.
class EmptyTiles : public ITileSource {
 public:
  explicit EmptyTiles(std::optional<std::string> attribution = std::nullopt)
      : attribution_(std::move(attribution)) {}
  std::string Id() const override { return "empty"; }
  std::optional<std::string> Attribution() const override { return attribution_; }
  int MinZoom() const override { return 0; }
  int MaxZoom() const override { return 19; }
  int MaxConcurrentFetches() const override { return 1; }
  base::Task<std::optional<TileBytes>> FetchAsync(TileCoord, base::CancellationToken) override {
    return base::FromResult<std::optional<TileBytes>>(std::nullopt);
  }

 private:
  std::optional<std::string> attribution_;
};

// A 600 × 400 map drawn on its own surface.
class MapDrawing : public ::testing::Test {
 protected:
  MapDrawing() { map->SetBounds(gfx::Rect::FromXYWH(0, 0, 600, 400)); }

  void Draw() { map->OnDraw(surface->Canvas()); }
  GeoPoint At(float x, float y) const { return map->Unproject({x, y}); }
  template <class Layer>
  std::shared_ptr<Layer> AddLayer(MapFeatures features) {
    return fixtures::AddListLayer<Layer>(*map, std::move(features));
  }
  std::shared_ptr<LineFeature> Road(const std::string& name, std::vector<gfx::Point> points) {
    std::vector<GeoPoint> places;
    for (gfx::Point p : points) places.push_back(At(p.X, p.Y));
    auto road = std::make_shared<LineFeature>(name + std::to_string(++roads), "road", places);
    road->SetLabel(name);
    return road;
  }
  gfx::Color Pixel(int x, int y) const { return surface->ReadPixel(x, y); }

  tirsane::testing::ThemeScope theme;
  std::shared_ptr<MapView> map = std::make_shared<MapView>();
  std::unique_ptr<gfx::Surface> surface = gfx::Surface::Create(600, 400);
  int roads = 0;
};

TEST_F(MapDrawing, LineLabelsTurnWithTheLongestSegmentAndNeverReadUpsideDown) {
  struct Case {
    std::vector<gfx::Point> Points;
    float Angle;
  } cases[] = {
      {{{300, 50}, {300, 350}}, 90},
      {{{300, 350}, {300, 50}}, -90},
      {{{450, 50}, {150, 350}}, -45},
      {{{100, 100}, {110, 100}, {110, 300}}, 90},  // the longer second segment
  };
  for (const Case& c : cases) {
    map->Layers().clear();
    auto layer = AddLayer<LineLayer>({Road("Main St", c.Points)});
    layer->LabelMinZoom = 1;
    Draw();
    const auto& labels = MapViewTestAccess::PendingLabels(*map);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_NEAR(labels[0].Angle, c.Angle, 1e-3);
    EXPECT_TRUE(std::isfinite(labels[0].RunLength));
  }
}

TEST_F(MapDrawing, RoadLabelsNeedRoomAndAreNotRepeatedNearby) {
  const gfx::Font font = Theme::Current()->Typography.Font(11);
  const std::string name = "Northwest 27th Avenue";
  const float w = font.MeasureText(name);
  auto layer = AddLayer<LineLayer>(
      {Road(name, {{20, 100}, {20 + w + 7.5f, 100}}), Road(name, {{20, 200}, {20 + w + 8.5f, 200}}),
       Road(name, {{20, 300}, {20 + w + 9, 300}}), Road(name, {{350, 250}, {350 + w + 20, 250}})});
  layer->LabelMinZoom = 1;
  Draw();
  // The short run is skipped; the 300-px one repeats the 200-px one within 320 px; the last is 330 px off.
  EXPECT_EQ(map->PlacedLabels(), (std::vector<std::string>{name, name}));
}

TEST_F(MapDrawing, SelectedPinLabelIsPlacedFirstEvenWithLabelsOff) {
  auto pin = std::make_shared<PointFeature>("p", "yard", At(300, 200));
  pin->SetLabel("Yard 4");
  auto other = std::make_shared<PointFeature>("q", "yard", At(302, 200));
  other->SetLabel("Yard 5");
  auto pins = AddLayer<PointLayer>({other, pin});
  pins->ShowLabels = false;
  auto areas = AddLayer<PolygonLayer>({});
  map->SetSelectedFeature(MapFeatureRef{"p", "yard"});
  Draw();
  EXPECT_EQ(map->PlacedLabels(), std::vector<std::string>{"Yard 4"});
  pins->ShowLabels = true;
  Draw();
  EXPECT_EQ(map->PlacedLabels(), std::vector<std::string>{"Yard 4"});  // the neighbour collides
}

TEST_F(MapDrawing, HatchingByHoldersAndBasemapOpacity) {
  auto one = std::make_shared<PolygonFeature>(
      "one", "zip", std::vector<std::vector<GeoPoint>>{{At(10, 10), At(90, 10), At(90, 90), At(10, 90)}});
  one->SetHolders({"north"});
  auto two = std::make_shared<PolygonFeature>(
      "two", "zip", std::vector<std::vector<GeoPoint>>{{At(90, 10), At(170, 10), At(170, 90), At(90, 90)}});
  two->SetHolders({"north", "south"});
  auto layer = AddLayer<PolygonLayer>({one, two});
  layer->UsesBasemapOpacity = true;
  Draw();
  EXPECT_EQ(map->HatchedFeatures(), std::vector<std::string>{"two"});

  // With tiles on and a ground opacity of 0 the layer is skipped, though still fetched.
  map->SetTileSource(std::make_shared<EmptyTiles>());
  RasterTileStyle style = RasterTileStyle::Aerials;
  style.GroundOpacity = 0;
  map->Tiles().SetStyle(style);
  Draw();
  EXPECT_TRUE(map->HatchedFeatures().empty());
  EXPECT_EQ(map->HeldFeaturesOf(*layer).size(), 2u);
}

// Polygons of one look are filled as one path and translucent lines of one look stroked as one: a hole
// must stay open beside its neighbours, and a line with no height in its box must still be drawn whole.
TEST_F(MapDrawing, FeaturesDrawnTogetherKeepHolesAndWholeLines) {
  auto ring = [this](float l, float t, float r, float b, bool clockwise) {
    std::vector<GeoPoint> points{At(l, t), At(r, t), At(r, b), At(l, b)};
    if (!clockwise) std::reverse(points.begin(), points.end());
    return points;
  };
  // The hole wound like its outer ring, and a neighbour wound the other way.
  auto holed = std::make_shared<PolygonFeature>(
      "holed", "zip",
      std::vector<std::vector<GeoPoint>>{ring(20, 20, 140, 140, true), ring(60, 60, 100, 100, true)});
  auto beside = std::make_shared<PolygonFeature>(
      "beside", "zip", std::vector<std::vector<GeoPoint>>{ring(140, 20, 260, 140, false)});
  AddLayer<PolygonLayer>({holed, beside});
  auto level =
      std::make_shared<LineFeature>("level", "road", std::vector<GeoPoint>{At(300, 200), At(580, 200)});
  auto slanted =
      std::make_shared<LineFeature>("slanted", "road", std::vector<GeoPoint>{At(400, 250), At(500, 350)});
  auto lines = AddLayer<LineLayer>({slanted, level});
  lines->Style.Width = 3;
  lines->Style.Opacity = 0.5f;
  Draw();
  const gfx::Color water = MapTones::Resolve(MapTone::Water, *Theme::Current());
  EXPECT_EQ(Pixel(80, 80), water);  // inside the hole
  EXPECT_NE(Pixel(40, 40), water);
  EXPECT_NE(Pixel(200, 80), water);
  for (int x : {302, 440, 578}) EXPECT_NE(Pixel(x, 200), water) << x;
  EXPECT_NE(Pixel(450, 300), water);
  EXPECT_EQ(Pixel(450, 200), Pixel(350, 200));  // one tone along the line: blended once
}

// A source that hands over all it has, whatever the view.
class WholeList : public SyncMapFeatures {
 public:
  explicit WholeList(MapFeatures features) : features_(std::move(features)) {}
  MapFeatures FeaturesIn(const GeoBounds&, double) override { return features_; }

 private:
  MapFeatures features_;
};

// Off screen nothing is drawn, but a line or pin within 320 px still offers its label, which may keep
// an on-screen one off its spot or stop a road name repeating.
TEST_F(MapDrawing, FeaturesOutOfViewOfferLabelsOnlyFromNearby) {
  auto pin = [this](const std::string& id, float x, float y) {
    auto feature = std::make_shared<PointFeature>(id, "yard", At(x, y));
    feature->SetLabel(id);
    return feature;
  };
  auto pins = std::make_shared<PointLayer>(
      "pins", std::make_shared<WholeList>(
                  MapFeatures{pin("near", -200, 100), pin("far", -400, 100), pin("in", 300, 100)}));
  auto roads = std::make_shared<LineLayer>(
      "roads", std::make_shared<WholeList>(MapFeatures{Road("Near Road", {{100, 700}, {500, 700}}),
                                                       Road("Far Road", {{100, 1000}, {500, 1000}})}));
  roads->LabelMinZoom = 1;
  auto hatched = std::make_shared<PolygonFeature>(
      "off", "zip", std::vector<std::vector<GeoPoint>>{{At(700, 10), At(760, 10), At(760, 60), At(700, 60)}});
  hatched->SetHolders({"north", "south"});
  auto areas = std::make_shared<PolygonLayer>("areas", std::make_shared<WholeList>(MapFeatures{hatched}));
  map->Layers() = {pins, roads, areas};
  Draw();
  std::vector<std::string> offered;
  for (const PendingLabel& label : MapViewTestAccess::PendingLabels(*map)) offered.push_back(label.Text);
  EXPECT_EQ(offered, (std::vector<std::string>{"near", "in", "Near Road"}));
  EXPECT_TRUE(map->HatchedFeatures().empty());
}

TEST_F(MapDrawing, ScaleBarReadsRoundDistances) {
  struct Case {
    double Latitude, Zoom;
    const char* Label;
    float Width;
  } cases[] = {{0, 8, "20 mi", 52.6f}, {26.15, 15, "0.2 mi", 75.1f}, {26.15, 18, "100 ft", 56.9f}};
  for (const Case& c : cases) {
    map->SetCenter({c.Latitude, 0});
    map->SetZoom(c.Zoom);
    const auto [label, width] = map->ScaleBar();
    EXPECT_EQ(label, c.Label);
    EXPECT_NEAR(width, c.Width, 0.05f) << c.Label;
  }
  struct Round {
    double In, Out;
  } rounds[] = {{38, 20}, {0.27, 0.2}, {5, 5}, {9.99, 5}, {1, 1}};
  for (const Round& r : rounds) EXPECT_DOUBLE_EQ(MapView::RoundDown(r.In), r.Out) << r.In;
}

TEST_F(MapDrawing, ScaleBarNeedsSixtyPixels) {
  const gfx::Color muted = Theme::Current()->Colors.TextMuted;
  for (float height : {59.0f, 60.0f}) {
    map->SetBounds(gfx::Rect::FromXYWH(0, 0, 600, height));
    surface->Canvas().Clear();
    Draw();
    // The bar's left tick at x 12.5, from b - 4 to b - 0.5.
    const gfx::Color tick = Pixel(12, static_cast<int>(height) - 12);
    EXPECT_EQ(tick == muted, height >= 60) << height;
  }
}

// Every tile the same mid grey: the worst case for a bar drawn in the muted text colour.
class GreyTiles : public EmptyTiles {
 public:
  base::Task<std::optional<TileBytes>> FetchAsync(TileCoord, base::CancellationToken) override {
    return base::FromResult<std::optional<TileBytes>>(tests::AsBytes(tests::PngTile(0xFF60646C)));
  }
};

TEST_F(MapDrawing, ScaleBarKeepsAHaloOverImagery) {
  map->SetTileSource(std::make_shared<GreyTiles>());
  map->Tiles().SetStyle(RasterTileStyle::Aerials);
  const gfx::Color halo = MapTones::Resolve(MapTone::AppBackground, *Theme::Current());
  // Tiles decode on pool threads and show from the next frame on.
  Draw();
  for (int i = 0; i < 200 && Pixel(300, 100) == halo; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Draw();
  }
  ASSERT_NE(Pixel(300, 100), halo) << "the imagery never showed";
  surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/map-scale-bar-over-imagery.png");
  // The bar's baseline lies on row 389; the rows either side belong to its halo, not to the imagery.
  EXPECT_EQ(Pixel(30, 389), Theme::Current()->Colors.TextMuted);
  EXPECT_EQ(Pixel(30, 390), halo);
  EXPECT_EQ(Pixel(30, 388), halo);
  EXPECT_NE(Pixel(30, 386), halo);  // the imagery, just above the halo
}

// How many pixels differ by more than `levels` in some channel.
int DifferingPixels(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int levels) {
  int count = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    int worst = 0;
    for (int shift = 0; shift < 32; shift += 8)
      worst = std::max(worst, std::abs(static_cast<int>((a[i] >> shift) & 0xFF) -
                                       static_cast<int>((b[i] >> shift) & 0xFF)));
    count += worst > levels;
  }
  return count;
}

// A frame is drawn in horizontal bands side by side, each taking only what reaches into it: whatever
// the seams, the picture is the one drawn whole. Roads, hatched areas, pins and turned labels cross the
// seams, over imagery, with a translucent layer and a selected area; at the seams only what the library
// rasterises coarsely (the roads, the hatching) may move a coverage step in the odd pixel.
TEST_F(MapDrawing, FramesDrawnInBandsMatchTheFrameDrawnWhole) {
  map->SetTileSource(std::make_shared<GreyTiles>());
  MapFeatures areas, roads, pins;
  for (int i = 0; i < 24; ++i) {
    const float x = 10 + (i % 6) * 95.0f, y = 12 + (i / 6) * 96.5f;
    auto area = std::make_shared<PolygonFeature>(
        "a" + std::to_string(i), "zip",
        std::vector<std::vector<GeoPoint>>{
            {At(x, y), At(x + 90, y), At(x + 90, y + 91.3f), At(x, y + 91.3f)}});
    area->SetLabel(std::to_string(33300 + i));
    if (i % 3 == 0) area->SetHolders({"north", "south"});
    areas.push_back(area);
  }
  for (int i = 0; i < 14; ++i)
    roads.push_back(Road("Road " + std::to_string(i),
                         {{-20.0f + i * 45, 395}, {40.0f + i * 40, 150}, {90.0f + i * 37, 3}}));
  for (int i = 0; i < 60; ++i) {
    auto pin =
        std::make_shared<PointFeature>("p" + std::to_string(i), "yard", At(7 + i * 9.7f, 4 + (i * 37) % 392));
    pin->SetPin(static_cast<PinShape>(i % 5));
    if (i % 6 == 0) pin->SetLabel("Yard " + std::to_string(i));
    pins.push_back(pin);
  }
  auto areaLayer = AddLayer<PolygonLayer>(areas);
  areaLayer->LabelMinZoom = 1;
  areaLayer->UsesBasemapOpacity = true;
  auto roadLayer = AddLayer<LineLayer>(roads);
  roadLayer->LabelMinZoom = 1;
  roadLayer->Style.Casing = MapTone::AppBackground;
  roadLayer->Style.CasingWidth = 3;
  AddLayer<PointLayer>(pins);
  map->SetSelectedFeature(MapFeatureRef{"a8", "zip"});
  const gfx::Color water = MapTones::Resolve(MapTone::Water, *Theme::Current());
  Draw();
  for (int i = 0; i < 200 && Pixel(595, 395) == water; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Draw();
  }
  ASSERT_NE(Pixel(595, 395), water) << "the imagery never showed";
  ASSERT_FALSE(map->HatchedFeatures().empty());

  auto drawn = [&](int bands) {
    auto target = gfx::Surface::Create(600, 400);
    EXPECT_TRUE(MapViewTestAccess::DrawInBands(*map, target->Canvas(), bands)) << bands;
    return target->ReadPixels();
  };
  const std::vector<uint32_t> whole = drawn(1);
  for (int bands : {2, 5, 16}) {
    const std::vector<uint32_t> banded = drawn(bands);
    EXPECT_EQ(DifferingPixels(banded, whole, 64), 0) << bands << " bands";
    EXPECT_LE(DifferingPixels(banded, whole, 16), bands) << bands << " bands";
  }
}

TEST_F(MapDrawing, CreditJoinsItsPartsOrIsLeftOut) {
  map->SetAttribution("Zones © Quarnix");
  EXPECT_EQ(map->Credit(), "Zones © Quarnix");
  map->SetTileSource(std::make_shared<EmptyTiles>("USGS National Map · NAIP"));
  EXPECT_EQ(map->Credit(), "Zones © Quarnix · USGS National Map · NAIP");
  map->SetAttribution("  ");
  EXPECT_EQ(map->Credit(), "USGS National Map · NAIP");

  const gfx::Color water = MapTones::Resolve(MapTone::Water, *Theme::Current());
  map->SetBounds(gfx::Rect::FromXYWH(0, 0, 200, 300));
  surface->Canvas().Clear();
  map->SetTileSource(nullptr);
  map->SetAttribution("A credit far too long to fit in a map only two hundred pixels wide");
  map->SetShowScaleBar(false);
  Draw();
  for (int x = 0; x < 200; x += 10) EXPECT_EQ(Pixel(x, 300 - 14), water) << x;
}

TEST_F(MapDrawing, HoverCardHasATitleAndOpensAwayFromTheCorner) {
  auto pin = std::make_shared<PointFeature>("p", "yard", At(580, 380));
  pin->SetLabel("Yard 4");
  pin->SetFields({{"Slots", "12", false}, {"Gate", "G-7", true}});
  AddLayer<PointLayer>({pin});
  map->OnPointerMove({{580, 380}});
  const auto rows = map->HoverCardRows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (MapField{"", "Yard 4", false}));
  Draw();
  const gfx::Rect card = map->HoverCardBounds();
  EXPECT_FLOAT_EQ(card.Height(), 17 * 3 + 12);
  EXPECT_FLOAT_EQ(card.Bottom, 380 - 14);
  EXPECT_FLOAT_EQ(card.Right, 600 - 8);
  map->OnPointerLeave();
  Draw();
  EXPECT_EQ(map->HoverCardBounds(), gfx::Rect());
}

}  // namespace
}  // namespace tirsane::maps
