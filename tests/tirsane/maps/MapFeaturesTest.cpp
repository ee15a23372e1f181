/*
 * Checks the map's value types without drawing anything: how tones resolve to colours, line width
 * by zoom, style equality, when a polygon is hatched, which features a list returns for a query,
 * and what a new layer starts with. Each test builds its own objects, so no state passes between
 * them. The tone test takes the dark theme directly, not through the current theme.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "tirsane/animation/Animation.h"
#include "tirsane/maps/IMapFeatures.h"
#include "tirsane/maps/LineFeature.h"
#include "tirsane/maps/MapLayer.h"
#include "tirsane/maps/MapTones.h"
#include "tirsane/maps/MapWarning.h"
#include "tirsane/maps/PointFeature.h"
#include "tirsane/maps/PolygonFeature.h"
#include "tirsane/theme/ThemeData.h"

namespace tirsane::maps {
namespace {

TEST(MapTones, ResolvesOpacityAndTheBlendedWater) {
  const auto dark = ThemeData::Dark();
  const gfx::Color accent = dark->Colors.Accent;
  // Opacity is held to 0 to 1, so 2 gives alpha 255 and -1 gives 0. NaN counts as 0, and a value
  // outside the enum is transparent even at opacity 1.
  struct Case {
    MapTone Tone;
    float Opacity;
    uint8_t Alpha;
  } cases[] = {
      {MapTone::Accent, 0.5f, 128},  // 127.5 to even
      {MapTone::Accent, 2, 255},
      {MapTone::Accent, -1, 0},
      {MapTone::Accent, std::numeric_limits<float>::quiet_NaN(), 0},
      {MapTone::None, 1, 0},
      {static_cast<MapTone>(99), 1, 0},
  };
  for (const Case& c : cases) {
    const gfx::Color color = MapTones::Resolve(c.Tone, *dark, c.Opacity);
    EXPECT_EQ(color.Alpha(), c.Alpha) << static_cast<int>(c.Tone) << " at " << c.Opacity;
  }
  EXPECT_EQ(MapTones::Resolve(MapTone::Accent, *dark, 1), accent);
  // No tone means white with zero alpha, not transparent black; the comparison covers the colour
  // bits as well.
  EXPECT_EQ(MapTones::Resolve(MapTone::None, *dark, 1), gfx::Color(0x00FFFFFF));
  EXPECT_EQ(MapTones::Resolve(MapTone::Water, *dark, 1),
            Animation::Lerp(dark->Colors.Surface, dark->Colors.Border, 0.45f));
  // 0.34 × 255 = 86.7.
  EXPECT_EQ(MapTones::Resolve(MapTone::Accent, *dark, 0.34f).Alpha(), 87);
}

TEST(MapStyles, WidthFromZoomTenAndPresets) {
  // The default style steps up exactly at zoom 10: 9.99 still gets the narrow width.
  EXPECT_FLOAT_EQ(LineStyle::Default.WidthAt(9.99), 0.9f);
  EXPECT_FLOAT_EQ(LineStyle::Default.WidthAt(10), 1.4f);
  // A style built from scratch has no wider step, so zoom 15 keeps 0.9.
  LineStyle plain;
  EXPECT_FLOAT_EQ(plain.WidthAt(15), 0.9f);
  EXPECT_EQ(PolygonStyle::Outline.Fill, MapTone::None);
  ASSERT_TRUE(PolygonStyle::Outline.Dash);
  EXPECT_EQ(*PolygonStyle::Outline.Dash, (std::vector<float>{6, 4}));
  // Dashes compare by identity.
  PolygonStyle copy = PolygonStyle::Outline;
  EXPECT_EQ(copy, PolygonStyle::Outline);
  // The numbers are the same 6 and 4, but in a new dash, which is enough to make the styles
  // unequal.
  copy.Dash = MakeDash({6, 4});
  EXPECT_NE(copy, PolygonStyle::Outline);
}

TEST(PolygonFeature, HatchedByStyleOrByMoreThanOneHolder) {
  PolygonFeature polygon("z1", "zip", {{{0, 0}, {0, 1}, {1, 1}}});
  EXPECT_EQ(polygon.Bounds(), (GeoBounds{0, 0, 1, 1}));
  polygon.SetHolders({"north"});
  EXPECT_FALSE(polygon.IsHatched(PolygonStyle::Default));
  polygon.SetHolders({"north", "south"});
  EXPECT_TRUE(polygon.IsHatched(PolygonStyle::Default));
  // With the holders cleared, only the style can cause the hatching.
  polygon.SetHolders({});
  PolygonStyle hatched;
  hatched.Hatched = true;
  EXPECT_TRUE(polygon.IsHatched(hatched));
  // The feature's own style wins over the layer's.
  polygon.SetStyle(PolygonStyle::Default);
  EXPECT_FALSE(polygon.IsHatched(hatched));
}

TEST(MapFeatureList, ReturnsWhatMeetsTheQueryTouchingIncluded) {
  // Points are latitude first, while bounds run west, south, east, north. This one, at latitude
  // 10, sits on the query's north edge.
  auto onEdge = std::make_shared<PointFeature>("p1", "yard", GeoPoint(10, 20));
  auto outside = std::make_shared<PointFeature>("p2", "yard", GeoPoint(30, 20));
  auto noPositions = std::make_shared<LineFeature>("l1", "road", std::vector<GeoPoint>{});
  // Its box spans longitude 0 to 30 and latitude 0 to 20, overlapping the query though both ends
  // lie outside.
  auto crossing = std::make_shared<LineFeature>("l2", "road", std::vector<GeoPoint>{{0, 0}, {20, 30}});
  MapFeatureList list({onEdge, outside, noPositions, crossing});
  const MapFeatures found = list.FeaturesIn({15, 5, 25, 10}, 8);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0], onEdge);
  EXPECT_EQ(found[1], crossing);
  // The list answers at once, so the result can be read without waiting.
  auto task = list.FeaturesInAsync({15, 5, 25, 10}, 8, {});
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(task.Result().size(), 2u);
}

TEST(MapLayer, StartsVisibleSelectableWithCountWords) {
  PointLayer layer("pins", nullptr);
  EXPECT_EQ(layer.One, "feature");
  EXPECT_EQ(layer.Many, "features");
  EXPECT_TRUE(layer.Legend.empty());
  EXPECT_EQ(layer.MinZoom, 0);
  EXPECT_TRUE(layer.IsVisible);
  EXPECT_TRUE(layer.IsSelectable);
  EXPECT_FALSE(layer.UsesBasemapOpacity);
  EXPECT_EQ(MapWarning::ToneOf(MapWarningSeverity::Warn), MapTone::StatusWarnText);
  EXPECT_EQ(MapWarning::ToneOf(MapWarningSeverity::Fail), MapTone::StatusFail);
  EXPECT_EQ(MapWarning::ToneOf(MapWarningSeverity::Info), MapTone::Accent);
}

}  // namespace
}  // namespace tirsane::maps
