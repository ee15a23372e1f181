/*
 * Draws bar charts and sparklines straight onto a sheet by calling OnDraw on each one, with no
 * scene to lay them out or pass input. ChartsPage makes one picture: it switches the shared
 * current theme, gets most of its charts from Chart, which builds their data with Series, and puts
 * the earlier theme back after saving. ChartsSheets runs it for dark and then light, and the
 * registration ties that to the name "charts".
 */
#include <memory>
#include <string>
#include <vector>

#include "Sheet.h"
#include "tirsane/charts/BarChart.h"
#include "tirsane/charts/Sparkline.h"
#include "tirsane/scene/UiElementTestApi.h"
#include "tirsane/theme/Theme.h"

namespace gallery {
namespace {

using namespace tirsane;
using namespace tirsane::charts;
using gfx::Rect;

// The index is the x value, so points stand one apart. Month names repeat after eight values, and
// an empty list gives a named series with no points.
std::shared_ptr<ChartSeries> Series(std::string name, std::vector<double> values, bool labelled) {
  static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug"};
  auto series = std::make_shared<ChartSeries>();
  series->SetName(std::move(name));
  for (size_t i = 0; i < values.size(); ++i)
    series->Points().push_back({static_cast<double>(i), values[i],
                                labelled ? std::optional<std::string>(months[i % 8]) : std::nullopt});
  return series;
}

std::shared_ptr<BarChart> Chart(const Rect& bounds) {
  auto chart = std::make_shared<BarChart>();
  // Off for the still pictures; the growing chart below turns it on again.
  chart->SetAnimateEntrance(false);
  chart->SetBounds(bounds);
  chart->Series() = {Series("Revenue", {12400, 18200, 15100, 21900, 17400, 24800}, true),
                     Series("Costs", {-8100, -9900, -11200, -7600, -10400, -12900}, false),
                     Series("Margin", {4300, 8300, 3900, 14300, 7000, 11900}, false)};
  return chart;
}

void ChartsPage(const std::string& outDir, bool light) {
  auto saved = Theme::Current();
  Theme::SetCurrent(light ? ThemeData::Light() : ThemeData::Dark());
  const auto theme = Theme::Current();
  Sheet sheet(1000, 720, theme->Colors.AppBackground, theme->Colors.Text);
  sheet.Label("Bar chart: three series with negative values, readout pressed on April", 20, 12, 14,
              std::nullopt, false, true);
  auto chart = Chart(Rect::FromXYWH(20, 40, 620, 320));
  chart->OnDraw(sheet.Canvas());
  const Rect plot = chart->PlotArea();
  // Six months share the plot width, so 3.5 / 6 is the middle of the fourth slot, April: 315 from
  // the left of a plot 540 wide. The second draw is what puts the pressed state on the sheet.
  chart->OnPointerDown({{plot.Left + plot.Width() * 3.5f / 6, plot.Top + 60}});
  chart->OnDraw(sheet.Canvas());

  sheet.Label("Disabled", 660, 12, 14, std::nullopt, false, true);
  auto disabled = Chart(Rect::FromXYWH(660, 40, 320, 320));
  UiElementTestApi(*disabled).SetIsEffectivelyEnabled(false);
  disabled->OnDraw(sheet.Canvas());

  sheet.Label("No data; halfway through the entrance", 20, 380, 14, std::nullopt, false, true);
  auto empty = std::make_shared<BarChart>();
  empty->SetBounds(Rect::FromXYWH(20, 408, 300, 150));
  empty->Series() = {Series("Revenue", {}, false)};
  empty->OnDraw(sheet.Canvas());
  auto growing = Chart(Rect::FromXYWH(340, 408, 300, 150));
  growing->SetAnimateEntrance(true);
  growing->SetEntranceClock(0.2f);
  growing->OnDraw(sheet.Canvas());

  sheet.Label("Sparklines: rising, flat, no fill, disabled", 660, 380, 14, std::nullopt, false, true);
  const std::vector<std::vector<double>> trends = {
      {3, 5, 4, 8, 7, 11, 10, 14}, {6, 6}, {9, 4, 7, 2, 6, 3, 8, 5}, {1, 3, 2, 5, 4, 6}};
  float top = 408;
  for (size_t i = 0; i < trends.size(); ++i) {
    auto line = std::make_shared<Sparkline>();
    line->SetBounds(Rect::FromXYWH(660, top, 160, 36));
    line->SetValues(trends[i]);
    if (i == 2) {
      line->SetColor(gfx::Color(0xFFE05C7A));
      line->SetShowFill(false);
    }
    if (i == 3) UiElementTestApi(*line).SetIsEffectivelyEnabled(false);
    line->OnDraw(sheet.Canvas());
    // Lines are 36 high, so a step of 48 leaves 12 between them: tops at 408, 456, 504 and 552.
    top += 48;
  }
  auto tiny = std::make_shared<Sparkline>();
  tiny->SetBounds(Rect::FromXYWH(840, 408, 60, 4));
  tiny->SetValues(trends[0]);
  tiny->OnDraw(sheet.Canvas());
  sheet.Label("60 × 4: nothing", 840, 420, 11);

  sheet.Save(outDir, light ? "charts-light.png" : "charts-dark.png");
  Theme::SetCurrent(saved);
}

void ChartsSheets(const std::string& outDir) {
  ChartsPage(outDir, false);
  ChartsPage(outDir, true);
}

const SheetRegistration registered("charts", &ChartsSheets);

}  // namespace
}  // namespace gallery
