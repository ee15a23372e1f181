/*
 * Checks what charts share apart from their own drawing: axis scaling, number text, series
 * colours, the entrance clock, the pressed-drag readout and the legend. PlainChart draws nothing,
 * so the pixels in the readout test come from DrawReadout alone. The chart's pointer handlers and
 * Update are called directly, with no scene in between. Tests that build a chart open a ThemeScope
 * first, so the scope outlives the chart and its Data() can be altered midway.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "tirsane/charts/ChartBase.h"
#include "tirsane/charts/ChartPalette.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiElementTestApi.h"
#include "tirsane/theme/ThemeScope.h"

namespace tirsane::charts {
namespace {

class PlainChart : public ChartBase {
 public:
  void OnDraw(gfx::Canvas&) override {}
};

// Without values the series has a name but no points, which is enough for the colour and legend
// tests.
std::shared_ptr<ChartSeries> Named(std::string name, std::vector<double> values = {}) {
  auto series = std::make_shared<ChartSeries>();
  series->SetName(std::move(name));
  for (double v : values) series->Points().push_back({0, v, std::nullopt});
  return series;
}

TEST(ChartBase, NiceScalePadsEmptyRangesAndRoundsOutward) {
  struct Case {
    double Min, Max;
    bool IncludeZero;
    NiceRange Expected;
  } cases[] = {
      {0, 0, true, {-1, 1, 0.5}},        {0, 97, true, {0, 100, 20}}, {-3, 7, true, {-4, 8, 2}},
      {50, 60, false, {50, 60, 2}},      {50, 60, true, {0, 60, 10}}, {-40, -10, true, {-40, 0, 10}},
      {500, 500, false, {440, 560, 20}},
  };
  // For a non-empty range the step is the span over the tick count, rounded to a handy number, and
  // the ends move out to multiples of it: -3 to 7 spans 10, 10 / 5 = 2, giving -4 to 8. Including
  // zero stretches 50 to 60 into 0 to 60, where 60 / 5 = 12 rounds to 10.
  for (const Case& c : cases)
    EXPECT_EQ(ChartBase::NiceScale(c.Min, c.Max, 5, c.IncludeZero), c.Expected) << c.Min << " " << c.Max;
  // A tick count below one is taken as one.
  EXPECT_EQ(ChartBase::NiceScale(0, 7, 0, true), (NiceRange{0, 10, 10}));
}

TEST(ChartBase, FormatValueAbbreviatesLargeNumbers) {
  struct Case {
    double Value;
    const char* Text;
  } cases[] = {{9999.5, "9999.5"}, {10000, "10k"},    {12345, "12.3k"}, {2500000, "2.5M"}, {-2000000, "-2M"},
               {1000, "1,000"},    {3.14159, "3.14"}, {0, "0"},         {-12.5, "-12.5"},  {999999, "1000k"}};
  // The unit is picked before rounding, so 999999 still counts in thousands and reads 1000k, not
  // 1M. Shortening goes by magnitude, hence -2M.
  for (const Case& c : cases) EXPECT_EQ(ChartBase::FormatValue(c.Value), c.Text) << c.Value;
}

TEST(ChartBase, PaletteWrapsAnyIndexAndSeriesColoursOverrideIt) {
  // Indices eight apart share a colour, below zero too: -1 and -9 match. A bare % would leave them
  // negative.
  EXPECT_EQ(ChartPalette::Color(-1), gfx::Color(0xFF8FA04C));
  EXPECT_EQ(ChartPalette::Color(8), gfx::Color(0xFF4A82F2));
  EXPECT_EQ(ChartPalette::Color(-9), gfx::Color(0xFF8FA04C));
  testing::ThemeScope theme;
  PlainChart chart;
  chart.Series() = {Named("a"), Named(""), Named("c")};
  chart.Series()[2]->SetColor(gfx::Color(0xFF010203));
  EXPECT_EQ(chart.SeriesColor(1), ChartPalette::Color(1));
  EXPECT_EQ(chart.SeriesColor(2), gfx::Color(0xFF010203));
  EXPECT_EQ(chart.SeriesColor(5), ChartPalette::Color(5));
  // Series without points keep their legend entry; unnamed ones have none.
  const auto entries = chart.LegendEntries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1], std::make_pair(std::string("c"), gfx::Color(0xFF010203)));
}

TEST(ChartBase, ChartPointsCompareNaNsAsEqual) {
  // NaN differs from itself under ==, so a plain memberwise comparison would report a point with a
  // NaN as unequal to its own copy.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ((ChartPoint{nan, 1, "a"}), (ChartPoint{nan, 1, "a"}));
  EXPECT_NE((ChartPoint{nan, 1, "a"}), (ChartPoint{nan, 1, std::nullopt}));
  EXPECT_NE((ChartPoint{0, 1}), (ChartPoint{0, 2}));
}

TEST(ChartBase, EntranceRunsOverTheSlowestDurationAndEases) {
  testing::ThemeScope theme;
  PlainChart chart;
  EXPECT_EQ(chart.EntranceProgress(), 0);
  // 0.3 s moves the clock to 0.5, so the entrance lasts 0.6 s. Progress is 1 - (1 - 0.5)^3 =
  // 0.875, and with EntranceCurve 1 the power becomes 5.
  chart.Update(0.3f);
  EXPECT_FLOAT_EQ(chart.EntranceClock(), 0.5f);
  EXPECT_FLOAT_EQ(chart.EntranceProgress(), 1 - 0.125f);
  theme.Data().Interaction.EntranceCurve = 1;
  EXPECT_FLOAT_EQ(chart.EntranceProgress(), 1 - 0.03125f);
  // A further second would carry the clock past 2, so it has to stop at 1.
  chart.Update(1);
  EXPECT_EQ(chart.EntranceClock(), 1);
  chart.SetEntranceClock(0);
  chart.SetAnimateEntrance(false);
  EXPECT_EQ(chart.EntranceProgress(), 1);

  theme.Data().Motion = MotionTokens::None();
  chart.SetAnimateEntrance(true);
  chart.Update(0);
  EXPECT_EQ(chart.EntranceProgress(), 1);
}

TEST(ChartBase, ReadoutFollowsAPressedDragOnly) {
  testing::ThemeScope theme;
  PlainChart chart;
  EXPECT_EQ(chart.Cursor(), CursorType::Crosshair);
  chart.OnPointerDown({{5, 5}, PointerButton::Right});
  EXPECT_FALSE(chart.ReadoutPoint());
  chart.OnPointerMove({{6, 6}});
  EXPECT_FALSE(chart.ReadoutPoint());
  chart.OnPointerDown({{10, 20}});
  EXPECT_EQ(chart.ReadoutPoint(), (gfx::Point{10, 20}));
  // A move shifts the readout only while the element is pressed; no scene sets that state here, so
  // the test does.
  UiElementTestApi(chart).SetIsPressed(true);
  chart.OnPointerMove({{30, 25}});
  EXPECT_EQ(chart.ReadoutPoint(), (gfx::Point{30, 25}));
  chart.OnPointerUp({{10, 20}});
  EXPECT_FALSE(chart.ReadoutPoint());
}

TEST(ChartBase, LegendWrapsEntriesThatDoNotFit) {
  testing::ThemeScope theme;
  PlainChart chart;
  EXPECT_EQ(chart.LegendPass(nullptr, gfx::Rect::FromXYWH(0, 0, 400, 0)), 0);
  chart.Series() = {Named("Revenue"), Named("Costs"), Named("Margin")};
  const float line = 12 + 8;
  // With no canvas the pass still returns the height it takes up: one line of 20 plus 6 is 26,
  // three lines are 66. The band's own height of 0 sets no limit.
  EXPECT_EQ(chart.LegendPass(nullptr, gfx::Rect::FromXYWH(0, 0, 1000, 0)), line + 6);
  // Each entry is wider than 36, so a 40-wide band holds one a line; the first never wraps.
  EXPECT_EQ(chart.LegendPass(nullptr, gfx::Rect::FromXYWH(0, 0, 40, 0)), 3 * line + 6);
  chart.SetShowLegend(false);
  EXPECT_EQ(chart.LegendPass(nullptr, gfx::Rect::FromXYWH(0, 0, 1000, 0)), 0);
}

TEST(ChartBase, ReadoutLargerThanTheChartSitsAtItsTopLeftMargin) {
  testing::ThemeScope theme;
  PlainChart chart;
  chart.SetBounds(gfx::Rect::FromXYWH(0, 0, 60, 30));
  auto surface = gfx::Surface::Create(200, 100);
  surface->Canvas().Clear(0xFF000000);
  chart.DrawReadout(surface->Canvas(), {50, 20}, std::string("A long readout title"),
                    {{"Revenue: 12.3k", true, 0xFF4A82F2}});
  // The box's fill starts 4 in from the chart's corner and runs past its right and bottom edges.
  EXPECT_EQ(surface->ReadPixel(2, 2), gfx::Color(0xFF000000));
  EXPECT_EQ(surface->ReadPixel(7, 7), theme.Data().Colors.Surface);
  EXPECT_EQ(surface->ReadPixel(62, 47), theme.Data().Colors.Surface);
  // Nothing to show draws nothing.
  surface->Canvas().Clear(0xFF000000);
  chart.DrawReadout(surface->Canvas(), {50, 20}, std::string(), {});
  EXPECT_EQ(surface->ReadPixel(7, 7), gfx::Color(0xFF000000));
}

}  // namespace
}  // namespace tirsane::charts
