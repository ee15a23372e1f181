#include <gtest/gtest.h>

#include <memory>

#include "tirsane/charts/BarChart.h"
#include "tirsane/charts/ChartPalette.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiElementTestApi.h"
#include "tirsane/theme/ThemeScope.h"

namespace tirsane::charts {
namespace {

std::shared_ptr<ChartSeries> Series(std::string name, std::vector<double> values,
                                    std::vector<std::optional<std::string>> labels = {}) {
  auto series = std::make_shared<ChartSeries>();
  series->SetName(std::move(name));
  for (size_t i = 0; i < values.size(); ++i)
    series->Points().push_back(
        {static_cast<double>(i), values[i], i < labels.size() ? labels[i] : std::nullopt});
  return series;
}

class BarChartTest : public ::testing::Test {
 protected:
  BarChartTest() {
    chart->SetAnimateEntrance(false);
    chart->SetBounds(gfx::Rect::FromXYWH(0, 0, 600, 300));
    surface->Canvas().Clear(kBackground);
  }
  void Draw() { chart->OnDraw(surface->Canvas()); }

  static constexpr uint32_t kBackground = 0xFF000000;
  testing::ThemeScope theme;
  std::shared_ptr<BarChart> chart = std::make_shared<BarChart>();
  std::unique_ptr<gfx::Surface> surface = gfx::Surface::Create(600, 300);
};

TEST_F(BarChartTest, SeriesWithoutPointsDrawOnlyNoData) {
  chart->Series() = {Series("Revenue", {}), Series("Costs", {})};
  Draw();
  EXPECT_TRUE(chart->PlotArea().IsEmpty());
  EXPECT_TRUE(chart->DrawnBars().empty());
  // Ink only around the middle, where the words stand; no legend, axis or gridlines.
  bool middleInked = false;
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 600; ++x) {
      const bool inked = surface->ReadPixel(x, y) != gfx::Color(kBackground);
      const bool middle = x > 240 && x < 360 && y > 135 && y < 165;
      if (inked && !middle) FAIL() << x << "," << y;
      middleInked |= inked;
    }
  EXPECT_TRUE(middleInked);
}

TEST_F(BarChartTest, SlotsFollowTheLongestSeriesAndTheReadoutListsSeriesWithAPointThere) {
  chart->Series() = {Series("Short", {1, 2, 3}), Series("", {4, 5, 0, 7, 8})};
  Draw();
  const gfx::Rect plot = chart->PlotArea();
  // A zero value draws no bar but keeps its slot.
  EXPECT_EQ(chart->DrawnBars().size(), 3u + 4u);
  auto [title, rows] = chart->ReadoutFor(4);
  EXPECT_EQ(title, "#5");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].Text, "8");
  EXPECT_EQ(rows[0].Swatch, ChartPalette::Color(1));
  std::tie(title, rows) = chart->ReadoutFor(0);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Text, "Short: 1");

  // A press in the last fifth of the plot highlights slot 4 and draws its readout.
  chart->OnPointerDown({{plot.Right - 1, plot.MidY()}});
  Draw();
  EXPECT_EQ(chart->HighlightedSlot(), 4);
  chart->OnPointerDown({{plot.Right, plot.MidY()}});
  Draw();
  EXPECT_FALSE(chart->HighlightedSlot());
}

TEST_F(BarChartTest, LabelSeriesNamesTheReadout) {
  chart->Series() = {Series("Plain", {1, 2, 3}), Series("Named", {1, 2, 3}, {"Jan", std::nullopt})};
  EXPECT_EQ(chart->ReadoutFor(0).first, "Jan");
  // The label series' point has no label: no title line.
  EXPECT_EQ(chart->ReadoutFor(1).first, std::nullopt);
  // Past the label series' points the slot number stands in.
  chart->Series()[1]->Points().pop_back();
  EXPECT_EQ(chart->ReadoutFor(2).first, "#3");
}

TEST_F(BarChartTest, GroupsOfBarsAreCentredInTheirSlot) {
  chart->Series() = {Series("a", {10, 20}), Series("b", {10, 20}), Series("c", {10, 20})};
  Draw();
  // Widen the chart so that each of the two slots is exactly 100 wide.
  const gfx::Rect first = chart->PlotArea();
  chart->SetBounds(gfx::Rect::FromXYWH(0, 0, 600 - first.Width() + 200, 300));
  Draw();
  const gfx::Rect plot = chart->PlotArea();
  ASSERT_FLOAT_EQ(plot.Width(), 200);
  const auto& bars = chart->DrawnBars();
  ASSERT_EQ(bars.size(), 6u);
  const float width = (72.0f - 4) / 3;
  for (const gfx::Rect& bar : bars) EXPECT_FLOAT_EQ(bar.Width(), width);
  // Series by series: a's bars in slots 0 and 1, then b's, then c's.
  EXPECT_FLOAT_EQ(bars[0].Left, plot.Left + 14);
  EXPECT_FLOAT_EQ(bars[2].Left, plot.Left + 14 + width + 2);
  EXPECT_FLOAT_EQ(bars[5].Right, plot.Left + 100 + 86);
}

TEST_F(BarChartTest, NegativeBarsHangFromTheZeroLineAtTheTop) {
  chart->Series() = {Series("Loss", {-3, -7})};
  Draw();
  const gfx::Rect plot = chart->PlotArea();
  for (const gfx::Rect& bar : chart->DrawnBars()) EXPECT_FLOAT_EQ(bar.Top, plot.Top);
  // On a −7 … 0 scale.
  EXPECT_FLOAT_EQ(chart->DrawnBars()[0].Bottom, plot.Top + plot.Height() * 3 / 7);
  EXPECT_FLOAT_EQ(chart->DrawnBars()[1].Bottom, plot.Bottom);
  // Bars grow out of the zero line: at the start of the entrance they have no height.
  chart->SetAnimateEntrance(true);
  chart->SetEntranceClock(0);
  Draw();
  EXPECT_FLOAT_EQ(chart->DrawnBars()[1].Height(), 0);
}

TEST_F(BarChartTest, DisabledChartHasNoHighlightAndDrawsInTheDisabledColour) {
  chart->Series() = {Series("a", {10})};
  chart->SetShowLegend(false);
  UiElementTestApi(*chart).SetIsEffectivelyEnabled(false);
  Draw();
  const gfx::Rect plot = chart->PlotArea();
  chart->OnPointerDown({{plot.MidX(), plot.MidY()}});
  Draw();
  EXPECT_FALSE(chart->HighlightedSlot());
  const gfx::Rect bar = chart->DrawnBars()[0];
  EXPECT_EQ(surface->ReadPixel(static_cast<int>(bar.MidX()), static_cast<int>(bar.MidY())),
            theme.Data().Colors.TextDisabled);
}

}  // namespace
}  // namespace tirsane::charts
