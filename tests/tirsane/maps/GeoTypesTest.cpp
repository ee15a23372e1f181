/*
 * Checks the value types and projection maths under the map: Web Mercator pixels, points, bounds
 * and tile coordinates. Points are written latitude first, while bounds are written west, south,
 * east, north, so the numbers change places between the two. Much of the weight lies on edge
 * values such as the poles, NaN, negative zero and empty bounds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "tirsane/maps/GeoBounds.h"
#include "tirsane/maps/GeoPoint.h"
#include "tirsane/maps/TileCoord.h"
#include "tirsane/maps/WebMercator.h"

namespace tirsane::maps {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// The world is a square of 256 · 2^zoom pixels, so 0, 0 at zoom 1 falls at 512 / 2 = 256. Latitude
// 90 gives the same y as 85.0511287798066, the top edge, since latitudes beyond the limit are
// clamped.
TEST(WebMercator, ProjectsTheWorldSquare) {
  struct Case {
    GeoPoint Point;
    double Zoom;
    double X, Y;
  } cases[] = {
      {{0, 0}, 0, 128, 128},   {{0, 0}, 1, 256, 256},
      {{90, 0}, 1, 256, 0},    {{85.0511287798066, 0}, 1, 256, 0},
      {{-90, 0}, 1, 256, 512}, {{0, 180}, 1, 512, 256},
      {{0, -180}, 1, 0, 256},  {{0, 0}, 9.5, 128 * std::exp2(9.5), 128 * std::exp2(9.5)},
  };
  for (const Case& c : cases) {
    auto [x, y] = WebMercator::Project(c.Point, c.Zoom);
    EXPECT_NEAR(x, c.X, 1e-9) << c.Point.ToString() << " at " << c.Zoom;
    EXPECT_NEAR(y, c.Y, 1e-6) << c.Point.ToString() << " at " << c.Zoom;
  }
  // Longitude is not wrapped.
  EXPECT_GT(WebMercator::Project({0, 190}, 1).first, 512);
  EXPECT_EQ(WebMercator::WorldSize(9.5), 256 * std::exp2(9.5));
}

TEST(WebMercator, UnprojectInvertsProjectInsideTheLimit) {
  // The latitudes stay inside the clamp, as a clamped one could not be recovered.
  for (double zoom : {0.0, 3.5, 12.0, 19.0})
    for (GeoPoint p : {GeoPoint{0, 0}, GeoPoint{26.1, -80.1}, GeoPoint{-84.9, 179.9}, GeoPoint{60, -179}}) {
      auto [x, y] = WebMercator::Project(p, zoom);
      GeoPoint back = WebMercator::Unproject(x, y, zoom);
      EXPECT_NEAR(back.Latitude, p.Latitude, 1e-9);
      EXPECT_NEAR(back.Longitude, p.Longitude, 1e-9);
    }
}

TEST(WebMercator, MetresPerPixel) {
  EXPECT_DOUBLE_EQ(WebMercator::MetresPerPixel(0, 0), 156543.03392804097);
  // The scale shrinks with the cosine of the latitude, and cos 60° is one half.
  EXPECT_NEAR(WebMercator::MetresPerPixel(60, 5), WebMercator::MetresPerPixel(0, 5) / 2, 1e-9);
}

TEST(GeoPoint, TextAndEquality) {
  // Text keeps at most five decimals, rounded, and drops trailing zeros.
  EXPECT_EQ(GeoPoint(26.123456789, -80.1).ToString(), "26.12346, -80.1");
  EXPECT_EQ(GeoPoint(26.15, -80.45).ToString(), "26.15, -80.45");
  // Unlike plain doubles, two NaN latitudes compare equal here.
  EXPECT_EQ(GeoPoint(NaN, 3), GeoPoint(NaN, 3));
  EXPECT_NE(GeoPoint(NaN, 3), GeoPoint(NaN, 4));
  EXPECT_NE(GeoPoint(1, 3), GeoPoint(NaN, 3));
}

TEST(GeoBounds, OfAtAndIncluding) {
  EXPECT_TRUE(GeoBounds::Of(std::vector<GeoPoint>{}).IsEmpty());
  // With inverted infinite edges, a minimum and maximum against the first point would replace all
  // four.
  EXPECT_EQ(GeoBounds::Of(std::vector<GeoPoint>{}), (GeoBounds{Inf, Inf, -Inf, -Inf}));
  const GeoPoint p{26, -80};
  GeoBounds one = GeoBounds::Of(std::vector<GeoPoint>{p});
  EXPECT_EQ(one, GeoBounds::At(p));
  EXPECT_FALSE(one.IsEmpty());
  // Latitudes 1, -3, 0 give south -3 and north 1; longitudes 2, 5, -4 give west -4 and east 5.
  EXPECT_EQ(GeoBounds::Of(std::vector<GeoPoint>{{1, 2}, {-3, 5}, {0, -4}}), (GeoBounds{-4, -3, 5, 1}));

  // The all-zero value is the point 0, 0: it grows from there.
  EXPECT_FALSE(GeoBounds{}.IsEmpty());
  EXPECT_EQ(GeoBounds{}.Including({5, 6}), (GeoBounds{0, 0, 6, 5}));
  // NaN spreads into the edges it reaches; -0 sorts below +0.
  GeoBounds withNaN = GeoBounds::At({1, 1}).Including({NaN, 2});
  EXPECT_TRUE(std::isnan(withNaN.South) && std::isnan(withNaN.North));
  EXPECT_EQ(withNaN.West, 1);
  GeoBounds zeros = GeoBounds::At({0.0, 0.0}).Including({-0.0, -0.0});
  // The sign bit is read because -0 == +0 would hide the difference.
  EXPECT_TRUE(std::signbit(zeros.West) && std::signbit(zeros.South));
  EXPECT_FALSE(std::signbit(zeros.East) || std::signbit(zeros.North));
  EXPECT_EQ(GeoBounds({-4, -2, 6, 4}).Center(), GeoPoint(1, 1));
}

TEST(GeoBounds, Intersects) {
  // Touching edges and corners count as meeting, but an empty box meets nothing, not even the
  // whole world.
  const GeoBounds everything{-180, -90, 180, 90};
  const GeoBounds empty = GeoBounds::Empty();
  struct Case {
    GeoBounds A, B;
    bool Expected;
  } cases[] = {
      {everything, empty, false},
      {empty, everything, false},
      {{0, 0, 1, 1}, {1, 0, 2, 1}, true},  // sharing an edge
      {{0, 0, 1, 1}, {1, 1, 2, 2}, true},  // sharing a corner
      {{0, 0, 1, 1}, {1.5, 0, 2, 1}, false},
      {{0, 0, 1, 1}, {0, 2, 1, 3}, false},
      {{0, 0, 4, 4}, {1, 1, 2, 2}, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.A.Intersects(c.B), c.Expected) << c.A.ToString() << " × " << c.B.ToString();
}

TEST(TileCoord, TextAndHash) {
  EXPECT_EQ((TileCoord{17, 36000, 54000}).ToString(), "17/36000/54000");
  TileCoordHash hash;
  // Swapping column and row must change the hash; a symmetric mix would give both tiles the same
  // one.
  EXPECT_NE(hash({1, 2, 3}), hash({1, 3, 2}));
}

}  // namespace
}  // namespace tirsane::maps
