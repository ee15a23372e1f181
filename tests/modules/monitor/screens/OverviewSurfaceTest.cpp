#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "markup/components/ComponentInstance.h"
#include "markup/frames/PatternFrameV2.h"
#include "markup/frames/WorkbenchFrame.h"
#include "modules/monitor/screens/LevelBar.h"
#include "modules/monitor/screens/LevelDot.h"
#include "modules/monitor/screens/OverviewPage.h"
#include "modules/monitor/screens/OverviewSurface.h"
#include "modules/monitor/support/MonitorSamples.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Card.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/layout/Grid.h"

namespace modules::monitor {
namespace {

using monitor_screens_test::SampleCounts;
using tirsane::gfx::Rect;

std::string Text(const std::shared_ptr<tirsane::UiElement>& element) {
  if (auto label = std::dynamic_pointer_cast<tirsane::Label>(element)) return label->Text();
  if (auto block = std::dynamic_pointer_cast<tirsane::TextBlock>(element)) return block->Text();
  return "?";
}

::testing::AssertionResult Near(const Rect& actual, const Rect& expected, bool wrapped = false) {
  auto close = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
  // A text block takes the height of its wrapped lines once it lays itself out: its slot shows in
  // the other three edges.
  if (close(actual.Left, expected.Left) && close(actual.Top, expected.Top) &&
      close(actual.Right, expected.Right) && (wrapped || close(actual.Bottom, expected.Bottom)))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual.ToString() << " != " << expected.ToString();
}

::testing::AssertionResult Placed(const tirsane::UiElement& element, const Rect& expected) {
  if (expected.IsEmpty())
    return element.Bounds().IsEmpty()
               ? ::testing::AssertionSuccess()
               : ::testing::AssertionFailure() << element.Bounds().ToString() << " shows";
  return Near(element.Bounds(), expected, dynamic_cast<const tirsane::TextBlock*>(&element) != nullptr);
}

// A surface showing the sample counts, laid out at `bounds` with the collapse width given.
std::shared_ptr<OverviewSurface> LaidOut(const Rect& bounds, float collapse = 0,
                                         const FaultCounts& counts = SampleCounts()) {
  auto surface = std::make_shared<OverviewSurface>();
  surface->Show(counts);
  surface->SetCollapseWidth(collapse);
  tirsane::UiElement::Place(*surface, bounds);
  surface->Layout();
  return surface;
}

const Rect Empty{};

// The days caption is never cut: beside the heading where it fits, else on the line under it, at every
// width the window allows (a 1024-wide window leaves the surface about 740 wide).
TEST(OverviewSurfaceTest, TheDaysCaptionIsNeverCut) {
  for (const float width : {1100.0f, 900.0f, 840.0f, 760.0f, 600.0f, 420.0f}) {
    SCOPED_TRACE(width);
    auto surface = LaidOut(Rect::FromXYWH(0, 0, width, 900));
    const auto& caption = *surface->DaysCaption();
    EXPECT_GE(caption.Bounds().Width() + 0.5f, caption.Measure().Width);
    const auto& heading = surface->DaysHeading()->Bounds();
    EXPECT_TRUE(caption.Bounds().Top >= heading.Bottom || caption.Bounds().Left >= heading.Right - 0.5f);
  }
}

TEST(OverviewSurfaceTest, LayoutPlacesEveryBlock) {
  struct Case {
    const char* name;
    Rect bounds;
    float collapse;
    // Picker, intro, hero card, first tile's card, label, hint, value, last tile's card.
    Rect picker, intro, hero, tile, tileLabel, tileHint, tileValue, lastTile;
    // Days heading and caption, levels heading, first level's dot, count and bar.
    Rect daysHeading, daysCaption, levelsHeading, levelDot, levelCount, levelBar;
    // Apps heading, the first app's dot, name and summary, the second app's dot.
    Rect appsHeading, appDot, appName, appSummary, secondAppDot;
  };
  const float rc = 1052 / 2.6f;  // 404.615
  const float lc = 1068 - rc - 16;
  const float rx = 26 + lc + 16;
  const Case wide{"wide 1100",
                  Rect::FromXYWH(10, 20, 1100, 820),
                  0,
                  {924, 36, 1094, 64},
                  {26, 36, 908, 68},
                  {26, 80, 26 + lc, 256},
                  {rx, 80, 1094, 134},
                  {rx + 12, 89, 1046, 103},
                  {rx + 12, 106, 1046, 128},
                  {1042, 90, 1082, 116},
                  {rx, 204, 1094, 258},
                  {26, 272, 26 + lc / 2, 288},
                  {26 + lc / 2, 274, 26 + lc, 288},
                  {rx, 272, 1094, 288},
                  {rx, 296, 1034, 312},
                  {1046, 296, 1094, 312},
                  {rx, 316, 1094, 319},
                  {26, 438, 26 + 0.6f * lc, 454},
                  {26, 462, 40, 480},
                  {46, 462, 46 + 0.5f * lc, 480},
                  {26 + lc - 190, 462, 26 + lc, 480},
                  {26, 486, 40, 504}};
  // Stacked: the tiles under the hero, the levels under the days, the apps under the levels; the third
  // app row would pass the bottom less 16 and is hidden.
  const Case narrow{"narrow 800",
                    Rect::FromXYWH(10, 20, 800, 820),
                    0,
                    {624, 36, 794, 64},
                    {26, 36, 608, 68},
                    {26, 80, 794, 256},
                    {26, 272, 794, 326},
                    {38, 281, 746, 295},
                    {38, 298, 746, 320},
                    {742, 282, 782, 308},
                    {26, 396, 794, 450},
                    {26, 458, 410, 474},
                    {410, 460, 794, 474},
                    {26, 624, 794, 640},
                    {26, 648, 734, 664},
                    {746, 648, 794, 664},
                    {26, 668, 794, 671},
                    {26, 754, 26 + 0.6f * 768, 770},
                    {26, 778, 40, 796},
                    {46, 778, 46 + 384, 796},
                    {604, 778, 794, 796},
                    Empty};
  // 827 stacks, 828 stands side by side, whatever the surface's own width.
  Case at827 = wide;
  at827.name = "collapse 827";
  at827.collapse = 827;
  Case at828 = wide;
  at828.name = "collapse 828";
  at828.collapse = 828;
  for (const Case& c : {wide, narrow, at828}) {
    auto s = LaidOut(c.bounds, c.collapse);
    const auto& tiles = s->Tiles();
    const auto& levels = s->LevelRows();
    const auto& apps = s->AppRows();
    const std::vector<std::pair<std::shared_ptr<tirsane::UiElement>, Rect>> expected{
        {s->Picker(), c.picker},
        {s->Intro(), c.intro},
        {s->HeroCard(), c.hero},
        {tiles[0], c.tile},
        {tiles[1], c.tileLabel},
        {tiles[2], c.tileHint},
        {tiles[3], c.tileValue},
        {tiles[8], c.lastTile},
        {s->DaysHeading(), c.daysHeading},
        {s->DaysCaption(), c.daysCaption},
        {s->LevelsHeading(), c.levelsHeading},
        {levels[0], c.levelDot},
        {levels[1], c.levelCount},
        {levels[2], c.levelBar},
        {s->AppsHeading(), c.appsHeading},
        {apps[1], c.appDot},
        {apps[0], c.appName},
        {apps[2], c.appSummary},
        {apps[4], c.secondAppDot}};
    for (std::size_t i = 0; i < expected.size(); ++i)
      EXPECT_TRUE(Placed(*expected[i].first, expected[i].second)) << c.name << " #" << i;
  }
  auto stacked = LaidOut(at827.bounds, at827.collapse);
  EXPECT_TRUE(Near(stacked->HeroCard()->Bounds(), {26, 80, 1094, 256}));
  EXPECT_TRUE(Near(stacked->Tiles()[0]->Bounds(), {26, 272, 1094, 326}));
}

TEST(OverviewSurfaceTest, LayoutParksWhatHasNoRoom) {
  // No width, no height or NaN: every child, and the hero card's own child, gets empty bounds.
  for (const Rect& bounds :
       {Rect::FromXYWH(0, 0, 0, 600), Rect::FromXYWH(0, 0, 900, 0), Rect::FromXYWH(0, 0, std::nanf(""), 600),
        Rect::FromXYWH(0, 0, 900, std::nanf(""))}) {
    auto s = LaidOut(bounds);
    for (const auto& child : s->Children()) EXPECT_TRUE(Placed(*child, Empty)) << bounds.ToString();
    EXPECT_TRUE(Placed(*s->HeroGrid(), Empty));
  }
  // Under 40 left for the app block: its heading and rows are hidden.
  auto shortSurface = LaidOut(Rect::FromXYWH(10, 20, 800, 780));
  EXPECT_TRUE(Placed(*shortSurface->AppsHeading(), Empty));
  for (const auto& element : shortSurface->AppRows()) EXPECT_TRUE(Placed(*element, Empty));
  EXPECT_FALSE(shortSurface->LevelRows()[2]->Bounds().IsEmpty());
}

TEST(OverviewSurfaceTest, DayColumnsScaleToTheBusiestDay) {
  auto s = LaidOut(Rect::FromXYWH(10, 20, 1100, 820));
  const auto& days = s->DayColumns();
  ASSERT_EQ(days.size(), 28u);
  const float lc = 1068 - 1052 / 2.6f - 16;
  const float cw = lc / 7;
  const float bw = (cw - 10) / 3;
  // Day 3 is the busiest (5 + 3 + 2): its critical bar is half the plot, 55 above the baseline 406.
  EXPECT_TRUE(Near(days[12]->Bounds(), {26 + 3 * cw + 4, 351, 26 + 3 * cw + 4 + bw - 1, 406}));
  EXPECT_NEAR(static_cast<LevelBar&>(*days[13]).Value(), 0.3, 1e-9);
  // An empty day still shows its bars at the minimum height; the label names the day of the month.
  EXPECT_NEAR(days[8]->Bounds().Height(), 2, 0.01);
  EXPECT_TRUE(Placed(*days[11], {26 + 2 * cw, 409, 26 + 3 * cw, 422}));
  EXPECT_EQ(Text(days[3]), "08");
  EXPECT_EQ(Text(days[27]), "14");
  for (std::size_t i = 0; i < days.size(); ++i)
    if (i % 4 != 3) {
      EXPECT_TRUE(static_cast<LevelBar&>(*days[i]).Solid());
    }

  FaultCounts quiet = SampleCounts();
  quiet.NewByDay = monitor_screens_test::Days(std::vector<LevelCounts>(7));
  auto flat = LaidOut(Rect::FromXYWH(0, 0, 1100, 820), 0, quiet);
  for (std::size_t i = 0; i < 28; ++i)
    if (i % 4 != 3) {
      EXPECT_NEAR(flat->DayColumns()[i]->Bounds().Height(), 2, 0.01) << i;
    }

  FaultCounts none = SampleCounts();
  none.NewByDay = monitor_screens_test::Days({});
  auto bare = LaidOut(Rect::FromXYWH(0, 0, 1100, 820), 0, none);
  EXPECT_TRUE(bare->DayColumns().empty());
  EXPECT_FALSE(bare->DaysHeading()->Bounds().IsEmpty());
  EXPECT_FALSE(bare->DaysCaption()->Bounds().IsEmpty());
}

TEST(OverviewSurfaceTest, ShowFillsTheFiguresAndRows) {
  auto s = std::make_shared<OverviewSurface>();
  // Before the first counts: no tiles, rows or columns, and an empty hero number.
  EXPECT_TRUE(s->Tiles().empty());
  EXPECT_TRUE(s->LevelRows().empty());
  EXPECT_EQ(s->HeroNumber()->Text(), "");
  EXPECT_EQ(s->Children().size(), 7u);

  FaultCounts counts = SampleCounts();
  counts.Open.Critical = 1234;
  s->Show(counts);
  s->Show(counts);  // rebuilt, not added to
  EXPECT_EQ(s->Children().size(), 7u + 12 + 9 + 9 + 28);
  EXPECT_EQ(s->HeroNumber()->Text(), "1,234");
  const auto& tiles = s->Tiles();
  EXPECT_EQ(Text(tiles[1]), "NEW THIS WEEK");
  EXPECT_EQ(Text(tiles[3]), "1,234");
  EXPECT_EQ(Text(tiles[5]), "ARRIVING NOW");
  EXPECT_EQ(Text(tiles[11]), "7");

  const auto& levels = s->LevelRows();
  EXPECT_EQ(static_cast<LevelDot&>(*levels[0]).Label(), "Critical");
  EXPECT_EQ(Text(levels[1]), "1,234");
  EXPECT_EQ(static_cast<LevelDot&>(*levels[6]).Label(), "Warning");
  EXPECT_NEAR(static_cast<LevelBar&>(*levels[8]).Value(), 5.0 / 1243, 1e-9);

  const auto& apps = s->AppRows();
  EXPECT_EQ(Text(apps[0]), "billing");
  EXPECT_EQ(Text(apps[2]), "5 open   ·   1 crit · 2 err · 2 warn");
  EXPECT_EQ(static_cast<LevelDot&>(*apps[1]).Level(), FaultLevel::Critical);
  EXPECT_EQ(static_cast<LevelDot&>(*apps[7]).Level(), FaultLevel::Warning);  // no open group
  EXPECT_EQ(Text(apps[8]), "0 open   ·   0 crit · 0 err · 0 warn");

  // No open group at all: three bars of value 0, nothing divided.
  FaultCounts nothing = SampleCounts();
  nothing.Open = LevelCounts{};
  s->Show(nothing);
  for (std::size_t i = 2; i < 9; i += 3) EXPECT_EQ(static_cast<LevelBar&>(*s->LevelRows()[i]).Value(), 0);
}

TEST(OverviewSurfaceTest, PickerOffersAllAppsFirst) {
  OverviewSurface s;
  std::vector<std::optional<std::string>> raised;
  s.AppFilterChanged.Subscribe([&](const std::optional<std::string>& app) { raised.push_back(app); });
  EXPECT_EQ(s.SelectedApp(), std::nullopt);
  s.ShowApps({"billing", "gate"});
  EXPECT_EQ(s.Picker()->Items(), (std::vector<std::string>{"All apps", "billing", "gate"}));
  EXPECT_EQ(s.Picker()->SelectedIndex(), 0);
  EXPECT_EQ(s.SelectedApp(), std::nullopt);
  s.Picker()->SetSelectedIndex(2);
  EXPECT_EQ(s.SelectedApp(), "gate");
  s.ShowApps({"yard"});
  EXPECT_EQ(s.SelectedApp(), std::nullopt);
  EXPECT_EQ(raised,
            (std::vector<std::optional<std::string>>{std::nullopt, std::string("gate"), std::nullopt}));
}

TEST(OverviewSurfaceTest, PageHeaderCountsAndItsButton) {
  OverviewPage page;
  FaultCounts counts = SampleCounts({{"billing", 1, 2, 2}, {"gate", 2, 2, 3}});
  counts.Open = LevelCounts{.Critical = 3, .Error = 4, .Warning = 1995};
  page.Show(counts);
  auto header = page.Frame()->Frame()->Components().at("header")->Component();
  EXPECT_EQ(header.Find<tirsane::Label>("titleLabel")->Text(), "Overview");
  EXPECT_EQ(header.Find<tirsane::Label>("countsLabel")->Text(), "2,002 open · 3 critical · 2 apps");
  EXPECT_EQ(page.Surface()->HeroNumber()->Text(), "3");

  std::vector<std::string> raised;
  page.FaultsRequested.Subscribe(
      [&](const std::optional<std::string>& app) { raised.push_back(app.value_or("all")); });
  page.AppFilterChanged.Subscribe(
      [&](const std::optional<std::string>& app) { raised.push_back(app.value_or("none")); });
  page.AllFaults()->Clicked.Invoke();
  page.Surface()->ShowApps({"billing"});
  page.Surface()->Picker()->SetSelectedIndex(1);
  EXPECT_EQ(raised, (std::vector<std::string>{"all", "none", "billing"}));
}

}  // namespace
}  // namespace modules::monitor
