/*
 * Checks the overview page's layout, texts and events, mostly by giving it one canned week of data
 * and laying it out at a chosen size. Expected positions are worked out from margins, gaps and
 * breakpoints, so a changed metric shows up as a wrong rectangle. No scene or rendering is needed:
 * bounds and visibility are read straight after Layout, and clicks are made by calling OnClick or
 * setting a selection.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "modules/communications/screens/AttentionRow.h"
#include "modules/communications/screens/CommunicationsMetrics.h"
#include "modules/communications/screens/OverviewPage.h"
#include "modules/communications/screens/Placement.h"
#include "modules/communications/screens/StatusDot.h"
#include "modules/communications/screens/Tile.h"
#include "tirsane/charts/BarChart.h"
#include "tirsane/charts/ChartSeries.h"
#include "tirsane/charts/Sparkline.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Card.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/FactsGrid.h"
#include "tirsane/theme/Theme.h"
#include "tirsane/theme/ThemeData.h"

namespace communications_test {
namespace {

using modules::communications::AcceptedBucket;
using modules::communications::AttentionItem;
using modules::communications::CommunicationsMetrics;
using modules::communications::Counter;
using modules::communications::Message;
using modules::communications::MessageState;
using modules::communications::ModuleUsage;
using modules::communications::Overview;
using modules::communications::OverviewPage;
using modules::communications::Period;
using modules::communications::Placement;
using modules::communications::StatusDot;
using tirsane::gfx::Rect;

Message MessageTo(std::string id, std::string address) {
  Message m;
  m.Id = std::move(id);
  m.Module = "haulvane";
  m.To = {std::move(address), std::nullopt};
  m.State = MessageState::Delivered;
  return m;
}

// Four counters ("Accepted" with a series), six buckets, five latest, `attention` items.
Overview Week(int attention = 2, std::optional<std::string> refused = std::nullopt) {
  Overview overview;
  // The series adds up to 12, the same figure as the counter's text. The other three counters have
  // no series, which lets the tile test tell a tile with a trend from one without.
  overview.Counters = base::wire::MakeList<Counter>(
      {{"Accepted", "12", base::wire::MakeList<double>({1, 2, 0, 3, 1, 0, 2, 1, 0, 1, 1, 0})},
       {"Queued", "1"},
       {"Bounce rate", "8.3%"},
       {"Failed", "1"}});
  // Bucket i holds i messages on the single channel "c1", so the chart's points rise from 0 to 5
  // and a swapped or missing bucket can be noticed.
  std::vector<AcceptedBucket> buckets;
  for (int i = 0; i < 6; ++i)
    buckets.push_back({"0" + std::to_string(i + 1) + " Mar", base::wire::MakeMap<std::int32_t>({{"c1", i}})});
  overview.Accepted = base::wire::MakeList(std::move(buckets));
  std::vector<Message> latest;
  for (int i = 0; i < 5; ++i)
    latest.push_back(MessageTo("m" + std::to_string(i), "a" + std::to_string(i) + "@x.example"));
  overview.Latest = base::wire::MakeList(std::move(latest));
  std::vector<AttentionItem> items = {{"1 failed", "A transport refused these.", "Message log"},
                                      {"1 bounced", "These addresses are suppressed.", "Directory"}};
  // Cuts the two prepared items down to the number asked for: 0 leaves none and 2 keeps both. A
  // larger number would append blank items, and a negative one would turn into a huge size.
  items.resize(static_cast<std::size_t>(attention));
  overview.Attention = base::wire::MakeList(std::move(items));
  // A third written as a percentage has endless decimals, so the facts text has to round it to
  // 33.3%.
  overview.Modules = base::wire::MakeList<ModuleUsage>({{"haulvane", 1204, 100.0 / 3}});
  overview.RelayRefused = std::move(refused);
  return overview;
}

// The page shown `overview` and laid out at width × height from the origin.
std::shared_ptr<OverviewPage> LaidOut(float width, float height, const Overview& overview = Week()) {
  // The order is fixed: the overview decides which blocks exist, placing gives the page its size,
  // and Layout then arranges the blocks. Bounds read before the last step would not reflect the
  // overview.
  auto page = std::make_shared<OverviewPage>();
  page->Show(overview);
  tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, width, height));
  page->Layout();
  return page;
}

// The breakpoints are inclusive: 1480 gives four columns and 1479.9 two, 900 gives two and 899
// one. Odd widths must still give a usable count: NaN, which is false in every ordered comparison,
// and negative widths fall to one column, infinity to four.
TEST(CommunicationsMetricsTest, TileColumnsByWidth) {
  const struct {
    float Width;
    int Columns;
  } rows[] = {{1480, 4},
              {1479.9f, 2},
              {900, 2},
              {899, 1},
              {std::numeric_limits<float>::quiet_NaN(), 1},
              {std::numeric_limits<float>::infinity(), 4},
              {-1, 1}};
  for (const auto& row : rows)
    EXPECT_EQ(CommunicationsMetrics::TileColumns(row.Width), row.Columns) << row.Width;
}

// The value 7 lies outside the known states and must come out with the tone and colour of a
// failure, so an unknown state is not mistaken for a good one. The colour is looked up from the
// tone, which checks the two steps as a chain.
TEST(StatusDotTest, ToneAndColourPerState) {
  const auto theme = tirsane::Theme::Current();
  const struct {
    MessageState State;
    int Tone;
    tirsane::gfx::Color Color;
  } rows[] = {{MessageState::Delivered, 0, theme->Colors.StatusPassText},
              {MessageState::Queued, 1, theme->Colors.StatusWarnText},
              {MessageState::Bounced, 2, theme->Colors.StatusMismatch},
              {MessageState::Failed, 3, theme->Colors.StatusFail},
              {static_cast<MessageState>(7), 3, theme->Colors.StatusFail}};
  for (const auto& row : rows) {
    const int tone = StatusDot::ToneFor(row.State);
    EXPECT_EQ(tone, row.Tone) << static_cast<int>(row.State);
    EXPECT_EQ(StatusDot::ColorFor(tone, *theme), row.Color) << tone;
  }
}

// Each width sits on or just below a breakpoint: 900 brings the subhead, the modules card and a
// second tile column, 1100 the trend and the side-by-side blocks, 1480 four tiles in a row.
TEST(OverviewPageTest, TilesSubheadAndModulesFollowTheWidth) {
  const struct {
    float Width;
    bool Subhead;
    bool Modules;
    int Columns;
    float TileWidth;
    bool Trend;
    bool TwoColumns;
  } rows[] = {
      // One full-width column of four, nothing beside it.
      {899, false, false, 1, 899 - 32, false, false}, {900, true, true, 2, 210, false, false},
      {1099, true, true, 2, 210, false, false},       {1100, true, true, 2, 210, true, true},
      {1480, true, true, 4, 210, true, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Width);
    auto page = LaidOut(row.Width, 820);
    EXPECT_EQ(Placement::Shown(*page->SubheadBlock()), row.Subhead);
    EXPECT_EQ(Placement::Shown(*page->ModulesCard()), row.Modules);
    const auto& tiles = page->Tiles();
    ASSERT_EQ(tiles.size(), 4u);
    // Tiles start below the 16-pixel margin and the heading, which is 48 high from a width of 900
    // and 34 below that.
    const float top = 16 + (row.Width >= 900 ? 48 : 34);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
      const Rect& b = tiles[i]->Bounds();
      const auto column = static_cast<float>(i % static_cast<std::size_t>(row.Columns));
      const auto line = static_cast<float>(i / static_cast<std::size_t>(row.Columns));
      EXPECT_EQ(b, Rect::FromXYWH(16 + (row.TileWidth + 12) * column, top + 104 * line, row.TileWidth, 92))
          << i;
    }
    // Only the "Accepted" counter has a series to draw.
    EXPECT_EQ(tiles[0]->DrawsSeries(), row.Trend);
    EXPECT_EQ(Placement::Shown(*tiles[0]->Trend()), row.Trend);
    // This counter has no series, so its tile draws none even at widths where trends are on.
    EXPECT_FALSE(tiles[1]->DrawsSeries());

    // The width left between the two 16-pixel side margins, which the blocks below the tiles
    // share.
    const float c = row.Width - 32;
    const Rect& attention = page->AttentionCard()->Bounds();
    EXPECT_EQ(attention.Height(), 136);
    if (row.TwoColumns) {
      // The attention card takes 32% of that width, capped at 320. At 1100 the share would be 0.32
      // × 1068 = 341.76, so the cap applies and the chart gets 1068 - 320 - 12 = 736.
      const float right = std::min(320.0f, 0.32f * c);
      EXPECT_FLOAT_EQ(attention.Left, 16 + c - right);
      EXPECT_FLOAT_EQ(attention.Width(), right);
      EXPECT_FLOAT_EQ(page->Chart()->Bounds().Width(), c - right - 12);
      EXPECT_EQ(page->ChartCaption()->Bounds().Top, attention.Top)
          << "the chart's block, headed by its caption";
    } else {
      // In a single column the attention card spans the full width and the chart's caption follows
      // 12 pixels below it.
      EXPECT_EQ(attention.Left, 16);
      EXPECT_EQ(attention.Width(), c);
      EXPECT_EQ(page->ChartCaption()->Bounds().Top, attention.Bottom + 12);
    }
  }
}

// The chart is favoured over the grid as soon as it can reach its least height. It takes 45% of
// the space left: 80 gives exactly 36 and the chart stays, 79 gives 35.55 and the chart goes,
// which frees enough room for the grid. One pixel more of page height can therefore swap one block
// for the other.
TEST(OverviewPageTest, ShortPagesDropTheChartThenTheGrid) {
  const struct {
    float Height;
    bool Chart;
    bool Grid;
  } rows[] = {
      // At 1280 wide: heading 48, two rows of tiles, so the blocks start at 272.
      {820, true, true},
      {440, true, false},  // 152 left: a 68.4 chart and its caption leave 27.6 above the reserve
      {367, false, true},  // 79 left: without the chart the grid has room
      {368, true, false},  // 80 left: a 36-pixel chart and its caption take it
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Height);
    auto page = LaidOut(1280, row.Height);
    EXPECT_EQ(Placement::Shown(*page->Chart()), row.Chart);
    // The caption appears and disappears with the chart, and the button that opens the log does so
    // with the grid, so neither is left standing alone.
    EXPECT_EQ(Placement::Shown(*page->ChartCaption()), row.Chart);
    EXPECT_EQ(Placement::Shown(*page->Latest()), row.Grid);
    EXPECT_EQ(Placement::Shown(*page->OpenLogButton()), row.Grid);
  }
  auto page = LaidOut(1280, 820);
  // The space left is 820 - 16 - 272 = 532, and 45% of it is 239.4, so the chart stops at its cap
  // of 170.
  EXPECT_FLOAT_EQ(page->Chart()->Bounds().Height(), std::min(170.0f, 0.45f * (820 - 16 - 272)));
  EXPECT_EQ(page->Latest()->Bounds().Height(), 180);
}

// The caption names the chart: it heads the chart, not the grid of the latest messages under it.
TEST(OverviewPageTest, TheChartsCaptionHeadsTheChart) {
  // The two widths cover both arrangements: 1280 puts the attention card beside the chart and 1024
  // stacks them.
  for (const float width : {1280.0f, 1024.0f}) {
    SCOPED_TRACE(width);
    auto page = LaidOut(width, 820);
    ASSERT_TRUE(Placement::Shown(*page->ChartCaption()));
    const Rect caption = page->ChartCaption()->Bounds();
    EXPECT_LE(caption.Bottom, page->Chart()->Bounds().Top);
    // The caption must also be close to its chart, starting no more than 24 pixels above the
    // chart's top.
    EXPECT_GE(caption.Top, page->Chart()->Bounds().Top - 24);
  }
}

TEST(OverviewPageTest, WarningBarTakesARowOnlyWhileTheRelayRefuses) {
  auto quiet = LaidOut(1280, 820, Week());
  EXPECT_FALSE(Placement::Shown(*quiet->WarningBar()));
  EXPECT_FALSE(Placement::Shown(*quiet->ChannelsButton()));
  EXPECT_EQ(quiet->Tiles()[0]->Bounds().Top, 16 + 48);

  auto refused = LaidOut(1280, 820, Week(2, "Mail relay is switched off."));
  // The bar keeps its own measured height inside its 44-pixel row.
  const Rect& bar = refused->WarningBar()->Bounds();
  // Just the bar's left, top and right edges are compared, as the bottom is rebuilt from the top.
  // The right edge stops 100 pixels short of the content's end, at 1164, to leave room for the
  // button.
  EXPECT_EQ(Rect::FromLTRB(bar.Left, bar.Top, bar.Right, bar.Top + 44),
            Rect::FromLTRB(16, 64, 16 + 1248 - 100, 108));
  // The button is 28 high, centred in the row from 64 to 108 with 8 pixels above and below, and it
  // ends at the right margin.
  EXPECT_EQ(refused->ChannelsButton()->Bounds(), Rect::FromLTRB(1280 - 108, 72, 1280 - 16, 100));
  EXPECT_EQ(refused->WarningBar()->Title(), "A channel is paused");
  EXPECT_EQ(refused->WarningBar()->Message(), "Mail relay is switched off.");
  // The warning pushes the tiles down by 52, which is the 44-pixel row and a gap of 8.
  EXPECT_EQ(refused->Tiles()[0]->Bounds().Top, 16 + 48 + 52);
}

TEST(OverviewPageTest, AttentionRowsNavigateToTheirTarget) {
  auto page = LaidOut(1280, 820);
  std::vector<std::string> asked;
  auto subscription =
      page->NavigateRequested.SubscribeScoped([&](const std::string& to) { asked.push_back(to); });
  ASSERT_EQ(page->AttentionRows().size(), 2u);
  page->AttentionRows()[1]->OnClick();
  page->OpenLogButton()->OnClick();
  // The relay is not refusing here, so this button is hidden, yet OnClick still raises its
  // request: visibility does not guard the handler.
  page->ChannelsButton()->OnClick();
  EXPECT_EQ(asked, (std::vector<std::string>{"Directory", "Message log", "Channels"}));

  // A second Show replaces the rows rather than adding to them; none hides the card.
  page->Show(Week(0));
  // Visibility of the card is settled by the layout pass, so Layout is run again before checking
  // it.
  page->Layout();
  EXPECT_TRUE(page->AttentionRows().empty());
  EXPECT_FALSE(Placement::Shown(*page->AttentionCard()));
  // Tiles too are replaced on the second Show; appending them would give eight.
  EXPECT_EQ(page->Tiles().size(), 4u);
}

TEST(OverviewPageTest, SubheadAndModuleFactsTexts) {
  // A default overview has no counters, and the accepted figure then falls back to 0. When the
  // attention list is empty, the second half of the line is left out along with its separator.
  Overview none;
  EXPECT_EQ(OverviewPage::Subhead(none), "0 accepted in this window");
  EXPECT_EQ(OverviewPage::Subhead(Week(0)), "12 accepted in this window");
  EXPECT_EQ(OverviewPage::Subhead(Week(2)), "12 accepted in this window \u00b7 2 needing attention");

  auto page = LaidOut(1280, 820);
  EXPECT_EQ(page->SubheadBlock()->Text(), "12 accepted in this window \u00b7 2 needing attention");
  ASSERT_EQ(page->ModuleFacts()->Facts().size(), 1u);
  EXPECT_EQ(page->ModuleFacts()->Facts()[0],
            (tirsane::FactsGrid::Fact{"haulvane", "1,204 \u00b7 33.3% bounced"}));
  EXPECT_EQ(page->Chart()->Series().size(), 1u);
  EXPECT_EQ(page->Chart()->Series()[0]->Name(), "Accepted");
  EXPECT_EQ(page->Chart()->Series()[0]->Points().size(), 6u);
  // The last bucket holds 5 on its only channel, so the point's height shows that the bucket's
  // count reached the chart.
  EXPECT_EQ(page->Chart()->Series()[0]->Points()[5].Y, 5);
}

TEST(OverviewPageTest, EventsOfTheHeadingAndTheLatestGrid) {
  auto page = LaidOut(1280, 820);
  std::vector<Message> opened;
  std::vector<Period> periods;
  int composed = 0;
  auto s1 = page->MessageOpened.SubscribeScoped([&](const Message& m) { opened.push_back(m); });
  auto s2 = page->PeriodChanged.SubscribeScoped([&](Period p) { periods.push_back(p); });
  auto s3 = page->ComposeRequested.SubscribeScoped([&] { ++composed; });

  // Selecting a row stands for opening it. The page clears the selection at once, so the same
  // message can be opened again, and the single recorded event shows that the clearing does not
  // raise another.
  page->Latest()->SetSelectedItem(page->Latest()->Items()[2]);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].Id, "m2");
  EXPECT_TRUE(page->Latest()->SelectedItem().IsNull());

  // The third segment is the month. Index 0 is where the switch starts, so this is a real change
  // and raises one event.
  page->PeriodSwitch()->SetSelectedIndex(2);
  page->ComposeButton()->OnClick();
  EXPECT_EQ(periods, std::vector<Period>{Period::Month});
  EXPECT_EQ(composed, 1);
}

// The page must survive Layout with no data and a rectangle of no size. It reports the empty
// overview as shown and hides even its title.
TEST(OverviewPageTest, NothingShownBeforeTheFirstOverview) {
  OverviewPage page;
  EXPECT_EQ(page.PeriodSwitch()->SelectedIndex(), 0);
  EXPECT_TRUE(page.Tiles().empty());
  EXPECT_FALSE(page.WarningBar()->IsOpen());
  EXPECT_EQ(page.Shown(), Overview::Empty());
  tirsane::UiElement::Place(page, Rect{});
  page.Layout();
  EXPECT_FALSE(Placement::Shown(*page.Title()));
}

}  // namespace
}  // namespace communications_test
