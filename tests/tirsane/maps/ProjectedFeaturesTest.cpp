#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tirsane/maps/LineFeature.h"
#include "tirsane/maps/MapLayer.h"
#include "tirsane/maps/PointFeature.h"
#include "tirsane/maps/PolygonFeature.h"
#include "tirsane/maps/ProjectedFeatures.h"
#include "tirsane/maps/WebMercator.h"

namespace tirsane::maps {
namespace {

constexpr double kZoom = 12;

// The place `x`, `y` pixels from the world's top-left corner at kZoom.
GeoPoint At(double x, double y) {
  return WebMercator::Unproject(x, y, kZoom);
}

std::vector<GeoPoint> Ring(std::vector<std::pair<double, double>> pixels) {
  std::vector<GeoPoint> ring;
  for (auto [x, y] : pixels) ring.push_back(At(x, y));
  return ring;
}

ProjectedShape Project(const MapFeature& feature) {
  return ProjectedFeatures::Project(feature, kZoom, 1000, 2000);
}

TEST(ProjectedFeatures, ShapesAreInWorldPixelsLessTheOriginWithTheirWholeBox) {
  const LineFeature line("l", "road", Ring({{1010, 2020}, {1010.2, 2020.1}, {1110, 2020}, {1110.3, 2060}}));
  const ProjectedShape shape = Project(line);
  ASSERT_EQ(shape.Points.size(), 3u);  // the second vertex is within half a pixel of the first
  EXPECT_NEAR(shape.Points[0].X, 10, 1e-3);
  EXPECT_NEAR(shape.Points[0].Y, 20, 1e-3);
  EXPECT_NEAR(shape.Points[2].X, 110.3, 1e-3);
  EXPECT_NEAR(shape.Points[2].Y, 60, 1e-3);
  // The box and the label's segment come from every vertex, the dropped one too.
  EXPECT_NEAR(shape.Box.Left, 10, 1e-3);
  EXPECT_NEAR(shape.Box.Right, 110.3, 1e-3);
  EXPECT_NEAR(shape.Box.Top, 20, 1e-3);
  EXPECT_NEAR(shape.Box.Bottom, 60, 1e-3);
  EXPECT_NEAR(shape.Longest, 99.8, 1e-2);
  EXPECT_NEAR(shape.LongestFrom.X, 10.2, 1e-3);

  const PointFeature pin("p", "yard", At(1500, 2500));
  const ProjectedShape spot = Project(pin);
  ASSERT_EQ(spot.Points.size(), 1u);
  EXPECT_NEAR(spot.Points[0].X, 500, 1e-3);
  EXPECT_NEAR(spot.Points[0].Y, 500, 1e-3);
}

TEST(ProjectedFeatures, ThinningKeepsEveryRingDrawable) {
  struct Case {
    const char* Name;
    std::vector<std::pair<double, double>> Pixels;
    size_t Kept;
  } cases[] = {
      {"square with a near-duplicate corner", {{0, 0}, {40, 0}, {40.1, 0.1}, {40, 40}, {0, 40}, {0, 0}}, 5},
      // Smaller than a pixel: thinned to two points it would vanish, so it stays whole.
      {"speck", {{0, 0}, {0.2, 0}, {0.2, 0.2}, {0, 0}}, 4},
      {"last vertex always kept", {{0, 0}, {10, 0}, {10, 10}, {0.1, 0.1}}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<std::pair<double, double>> pixels;
    for (auto [x, y] : c.Pixels) pixels.push_back({1000 + x, 2000 + y});
    const PolygonFeature polygon("a", "zip", {Ring(pixels)});
    const ProjectedShape shape = Project(polygon);
    ASSERT_EQ(shape.Rings.size(), 1u);
    EXPECT_EQ(shape.Rings[0].End, c.Kept);
    EXPECT_EQ(shape.Points.size(), c.Kept);
  }
}

// Filled with the nonzero rule beside other polygons, each polygon must still cover what even-odd over
// its own rings covers: outer rings turn one way and holes the other, however the data winds them.
TEST(ProjectedFeatures, RingsAreTurnedSoANonzeroFillKeepsHoles) {
  const auto clockwise = [](double l, double t, double r, double b) {
    return std::vector<std::pair<double, double>>{{l, t}, {r, t}, {r, b}, {l, b}};
  };
  const auto anticlockwise = [](double l, double t, double r, double b) {
    return std::vector<std::pair<double, double>>{{l, t}, {l, b}, {r, b}, {r, t}};
  };
  struct Case {
    const char* Name;
    std::vector<std::vector<std::pair<double, double>>> Rings;
    std::vector<bool> Reversed;
  } cases[] = {
      {"one ring, clockwise", {clockwise(0, 0, 10, 10)}, {false}},
      {"one ring, anticlockwise", {anticlockwise(0, 0, 10, 10)}, {true}},
      {"hole wound like its outer ring", {clockwise(0, 0, 30, 30), clockwise(10, 10, 20, 20)}, {false, true}},
      {"hole wound against it", {clockwise(0, 0, 30, 30), anticlockwise(10, 10, 20, 20)}, {false, false}},
      {"island in a hole",
       {anticlockwise(0, 0, 50, 50), anticlockwise(10, 10, 40, 40), anticlockwise(20, 20, 30, 30)},
       {true, false, true}},
      {"two parts side by side", {clockwise(0, 0, 10, 10), anticlockwise(20, 0, 30, 10)}, {false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<PolygonFeature::Ring> rings;
    for (const auto& ring : c.Rings) {
      std::vector<std::pair<double, double>> pixels;
      for (auto [x, y] : ring) pixels.push_back({1000 + x, 2000 + y});
      rings.push_back(Ring(pixels));
    }
    const ProjectedShape shape = Project(PolygonFeature("a", "zip", rings));
    ASSERT_EQ(shape.Rings.size(), c.Reversed.size());
    EXPECT_FALSE(shape.FillsAlone);
    for (size_t i = 0; i < c.Reversed.size(); ++i)
      EXPECT_EQ(shape.Rings[i].ReversedForFill, c.Reversed[i]) << i;
  }
}

TEST(ProjectedFeatures, ShapesStayWhileTheViewPansAndGoWithTheZoomOrAFarOrigin) {
  PolygonLayer layer("zips", nullptr);
  auto area = std::make_shared<PolygonFeature>(
      "a", "zip", std::vector<PolygonFeature::Ring>{Ring({{1000, 2000}, {1040, 2000}, {1040, 2040}})});
  auto road = std::make_shared<LineFeature>("r", "road", Ring({{1000, 2000}, {1100, 2050}}));
  ProjectedFeatures projected;
  projected.BeginFrame(kZoom, 1020, 2020);
  const MapFeatures both{area, road};
  const ProjectedShape* kept = projected.ShapesOf(layer, both)[0];
  const float x = kept->Points[0].X;
  projected.EndFrame();

  // Panned, with the road left out of the view's list: the area's shape is the one projected before,
  // and the offset moves with the centre.
  projected.BeginFrame(kZoom, 1025, 2020);
  EXPECT_EQ(projected.ShapesOf(layer, MapFeatures{area})[0], kept);
  EXPECT_DOUBLE_EQ(projected.OriginFromCentre().first + 1025, 1020);
  projected.EndFrame();

  projected.BeginFrame(kZoom, 1025 + 2 * ProjectedFeatures::OriginReach, 2020);
  const ProjectedShape* moved = projected.ShapesOf(layer, both)[0];
  EXPECT_NEAR(moved->Points[0].X, x - 2 * ProjectedFeatures::OriginReach - 5, 1e-2);
  projected.EndFrame();

  projected.BeginFrame(kZoom + 1, 2 * 1025, 2 * 2020);
  EXPECT_NEAR(projected.ShapesOf(layer, both)[1]->Longest, 2 * std::hypot(100, 50), 1e-2);
  projected.EndFrame();
}

}  // namespace
}  // namespace tirsane::maps
