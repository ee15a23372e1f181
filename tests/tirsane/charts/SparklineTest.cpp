/*
 * Checks the sparkline in two stages: the points it computes from its bounds and values, then the
 * pixels it draws. Settings are changed on one line between calls, so each LinePoints() must
 * reflect the bounds, values and last-point flag of that moment.
 */
#include <gtest/gtest.h>

#include "tirsane/charts/Sparkline.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/theme/ThemeScope.h"

namespace tirsane::charts {
namespace {

TEST(Sparkline, PointsSpanTheInsetBoxAndFlatTrendsRunThroughTheMiddle) {
  testing::ThemeScope theme;
  Sparkline line;
  EXPECT_FALSE(line.IsHitTestVisible());
  line.SetBounds(gfx::Rect::FromXYWH(0, 0, 100, 40));
  const std::vector<double> flat = {5, 5};
  line.SetValues(flat);
  auto points = line.LinePoints();
  ASSERT_EQ(points.size(), 2u);
  // Inset 1.5 + 1.5 with the last point shown.
  EXPECT_FLOAT_EQ(points[0].X, 3);
  EXPECT_FLOAT_EQ(points[1].X, 97);
  EXPECT_FLOAT_EQ(points[0].Y, 20);
  EXPECT_FLOAT_EQ(points[1].Y, 20);

  const std::vector<double> rising = {1, 2, 3};
  line.SetValues(rising);
  line.SetShowLastPoint(false);
  points = line.LinePoints();
  // Without the last point the inset is 2, so in a height of 40 the lowest value sits at 38 and
  // the highest at 2, as Y grows downward.
  EXPECT_FLOAT_EQ(points[0].Y, 38);
  EXPECT_FLOAT_EQ(points[2].Y, 2);
  EXPECT_FLOAT_EQ(points[1].X, 50);

  auto surface = gfx::Surface::Create(100, 40);
  surface->Canvas().Clear(0xFF000000);
  line.SetValues(flat);
  // The last point is still off, so the pixels in column 50 come from the line and its tint alone.
  line.OnDraw(surface->Canvas());
  // The line crosses the middle rows; the tint fills below it only.
  EXPECT_NE(surface->ReadPixel(50, 19), gfx::Color(0xFF000000));
  EXPECT_NE(surface->ReadPixel(50, 20), gfx::Color(0xFF000000));
  EXPECT_EQ(surface->ReadPixel(50, 10), gfx::Color(0xFF000000));
  EXPECT_NE(surface->ReadPixel(50, 30), gfx::Color(0xFF000000));
}

TEST(Sparkline, TooFewValuesOrTooSmallDrawsNothing) {
  testing::ThemeScope theme;
  struct Case {
    float Width, Height;
    std::vector<double> Values;
  } cases[] = {{60, 4, {1, 2}}, {4, 60, {1, 2}}, {60, 40, {1}}, {60, 40, {}}};
  for (const Case& c : cases) {
    Sparkline line;
    line.SetBounds(gfx::Rect::FromXYWH(0, 0, c.Width, c.Height));
    line.SetValues(c.Values);
    EXPECT_TRUE(line.LinePoints().empty());
    // The surface is larger than either box, so stray ink outside the bounds would show too.
    auto surface = gfx::Surface::Create(64, 64);
    surface->Canvas().Clear(0xFF000000);
    line.OnDraw(surface->Canvas());
    for (uint32_t pixel : surface->ReadPixels()) ASSERT_EQ(pixel, 0xFF000000u) << c.Width << "x" << c.Height;
  }
}

}  // namespace
}  // namespace tirsane::charts
