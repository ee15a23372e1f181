/*
 * Checks how a grid turns track definitions into pixel sizes and places its children, and how a
 * page host and the window root arrange a single element. The pure functions ResolveTracks and
 * Offsets are tested with tables first. The Grid tests then go through the same path with real
 * children: set tracks, padding and bounds, add boxes, call Layout, and read the boxes' bounds
 * back. A box's bounds before Layout act as its requested size, and Layout overwrites them with
 * the placed rectangle, so sizes must be set first.
 */
#include "tirsane/layout/Grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/Exceptions.h"
#include "tirsane/layout/PageHost.h"
#include "tirsane/layout/WindowLayout.h"

namespace tirsane {
namespace {

using gfx::Rect;
constexpr GridLength Px(float v) {
  return {v, GridUnitType::Pixel};
}
constexpr GridLength AutoTrack() {
  return {0, GridUnitType::Auto};
}

// The size given here is what Auto tracks, alignment and auto-sizing later read as the box's
// request. With the default of 0 × 0, a stretched box shows its cell's exact rectangle.
std::shared_ptr<Panel> Box(float w = 0, float h = 0) {
  auto box = std::make_shared<Panel>();
  box->SetBounds(Rect::FromXYWH(0, 0, w, h));
  return box;
}

// autoSizes is indexed by track, not by Auto track: {70, 0} gives 70 to the Auto track and a
// placeholder to the star after it. It stays empty where no track is Auto. An empty tracks list
// still expects one size, because the grid then acts as a single star.
struct TrackCase {
  const char* name;
  std::vector<GridLength> tracks;
  float available;
  float gap;
  std::vector<float> autoSizes;
  std::vector<float> expected;
};

TEST(GridTracks, ResolveLikeTheTable) {
  // Two equal stars in 300 would get 150 each. The cap of 50 fixes this one at 50 and the other
  // star takes 250, so the shares have to be worked out again after a limit applies. The floor of
  // 200 works the other way: 200 is fixed and 100 is left.
  GridLength capped = GridLength::Star(1);
  capped.Max = 50;
  GridLength floored = GridLength::Star(1);
  floored.Min = 200;
  // Value 100 with Min 80 and Max 20: the limits contradict each other and Min wins, giving 80. A
  // plain std::clamp has undefined behaviour when its low bound exceeds its high bound.
  GridLength inverted{100, GridUnitType::Pixel, 80, 20};
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  GridLength brokenLimits{1, GridUnitType::Star, nan, nan};
  // Both limits and the value are negative. The size must come out as 0, so neither the -10 floor
  // nor the -2 cap may pull it below zero.
  GridLength negativeFloor{-5, GridUnitType::Pixel, -10, -2};
  // Worked example for the first row: 400 − 100 for the pixel track − two gaps of 8 leaves 284.
  // The weights add up to 4, so the stars get 71 and 213.
  const TrackCase cases[] = {
      {"pixel and stars share the rest",
       {Px(100), GridLength::Star(1), GridLength::Star(3)},
       400,
       8,
       {},
       {100, 71, 213}},
      {"a capped star is fixed, the other takes the rest",
       {capped, GridLength::Star(1)},
       300,
       0,
       {},
       {50, 250}},
      {"a floored star", {floored, GridLength::Star(1)}, 300, 0, {}, {200, 100}},
      {"no tracks: one of everything", {}, 123, 8, {}, {123}},
      {"auto takes its content size", {AutoTrack(), GridLength::Star(1)}, 200, 0, {70, 0}, {70, 130}},
      {"Max below Min acts as Min", {inverted}, 500, 0, {}, {80}},
      {"stars never go negative", {Px(300), GridLength::Star(1)}, 200, 8, {}, {300, 0}},
      {"zero weights share nothing", {GridLength::Star(0), Px(10)}, 100, 0, {}, {0, 10}},
      // What a page narrower than its fixed tracks, or a broken measure, hands down.
      {"negative space, no tracks: nothing", {}, -40, 0, {}, {0}},
      {"negative space: the star gets nothing", {Px(10), GridLength::Star(1)}, -40, 8, {}, {10, 0}},
      {"NaN space: the star gets nothing", {Px(10), GridLength::Star(1)}, nan, 0, {}, {10, 0}},
      {"infinite space: the star gets nothing", {GridLength::Star(1)}, inf, 0, {}, {0}},
      {"NaN, negative and infinite pixels are nothing",
       {Px(nan), Px(-20), Px(inf), Px(5)},
       100,
       0,
       {},
       {0, 0, 0, 5}},
      {"NaN, negative and infinite weights share nothing",
       {GridLength::Star(nan), GridLength::Star(-1), GridLength::Star(inf), GridLength::Star(1)},
       100,
       0,
       {},
       {0, 0, 0, 100}},
      {"NaN and negative gaps are no gap", {Px(10), GridLength::Star(1)}, 100, nan, {}, {10, 90}},
      {"a negative gap is no gap", {Px(10), GridLength::Star(1)}, 100, -20, {}, {10, 90}},
      {"NaN and negative limits are none", {brokenLimits, negativeFloor}, 100, 0, {}, {100, 0}},
      {"a NaN content size is nothing", {AutoTrack(), GridLength::Star(1)}, 200, 0, {nan, 0}, {0, 200}},
  };
  for (const auto& c : cases) {
    const std::vector<float> sizes = Grid::ResolveTracks(c.tracks, c.available, c.gap, c.autoSizes);
    EXPECT_EQ(sizes, c.expected) << c.name;
    // Names the single bad track when a size is NaN, infinite or negative, which the vector
    // comparison above reports only as a whole.
    for (float size : sizes) EXPECT_TRUE(std::isfinite(size) && size >= 0) << c.name << ": " << size;
  }
}

TEST(Grid, OffsetsRunFromTheStartWithTheGapBetweenTracks) {
  struct Case {
    const char* name;
    std::vector<float> sizes;
    float start, gap;
    std::vector<float> expected;
  };
  // There is one offset per track and no closing one for the far edge. From 100 with gap 4: 100,
  // then 100 + 10 + 4 = 114, then 114 + 20 + 4 = 138. Zero-width tracks may share an offset.
  const Case cases[] = {
      {"no tracks", {}, 5, 2, {}},
      {"one track", {40}, 5, 2, {5}},
      {"three tracks with gaps", {10, 20, 30}, 100, 4, {100, 114, 138}},
      {"zero-width tracks", {0, 0, 7}, 0, 0, {0, 0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(Grid::Offsets(c.sizes, c.start, c.gap), c.expected) << c.name;
}

TEST(GridLength, DefaultsAndTextForm) {
  GridLength star = GridLength::Star(2);
  EXPECT_EQ(star.Type, GridUnitType::Star);
  EXPECT_EQ(star.Min, 0);
  // The default Max is the largest finite float, not infinity, and the text form below spells that
  // value out.
  EXPECT_EQ(star.Max, std::numeric_limits<float>::max());
  EXPECT_EQ(star.ToString(), "GridLength { Value = 2, Type = Star, Min = 0, Max = 3.4028235E+38 }");
  EXPECT_EQ(star, GridLength::Star(2));
  EXPECT_NE(star, GridLength::Star(1));
}

TEST(Grid, PlacesChildrenInTheirCellsWithSpansClampedIntoTheTracks) {
  Grid grid;
  // No spacing is set, so the default gap of 8 applies on both axes: 400 − 100 − 16 leaves 284 for
  // the stars, split into 71 and 213.
  grid.SetColumns({Px(100), GridLength::Star(1), GridLength::Star(3)});
  grid.SetRows({Px(30), GridLength::Star(1)});
  grid.SetBounds(Rect::FromXYWH(10, 20, 400, 200));
  auto cell = Box(), wide = Box(), lost = Box(), negative = Box(), hidden = Box(), centred = Box(40, 10);
  grid.Add(cell, 1, 1);
  // The arguments after the child are row, column, row span and column span. The span of 9 from
  // column 1 is cut at the last column, so the box covers 118..410.
  grid.Add(wide, 0, 1, 1, 9);
  grid.Add(lost, 0, 5);
  // Negative positions clamp to row 0 and column 0, and spans of 0 are stored as 1, which
  // GridRowSpan shows below.
  grid.Add(negative, -3, -1, 0, 0);
  // An invisible child still gets its cell's bounds here, whereas a StackPanel gives such a child
  // an empty rectangle.
  hidden->SetIsVisible(false);
  grid.Add(hidden, 1, 2);
  // Centred on both axes, the box keeps its 40 × 10 request. Its cell is 10..110 by 58..220, so it
  // lands at 40..80 by 134..144.
  centred->SetHorizontalAlignment(Alignment::Center);
  centred->SetVerticalAlignment(Alignment::Center);
  grid.Add(centred, 1, 0);
  grid.Layout();
  // Columns 10..110, 118..189, 197..410; rows 20..50, 58..220.
  EXPECT_EQ(cell->Bounds(), Rect::FromLTRB(118, 58, 189, 220));
  EXPECT_EQ(wide->Bounds(), Rect::FromLTRB(118, 20, 410, 50));
  EXPECT_EQ(lost->Bounds(), Rect::FromLTRB(197, 20, 410, 50));
  EXPECT_EQ(negative->Bounds(), Rect::FromLTRB(10, 20, 110, 50));
  EXPECT_EQ(negative->GridRowSpan(), 1);
  EXPECT_EQ(hidden->Bounds(), Rect::FromLTRB(197, 58, 410, 220));
  EXPECT_EQ(centred->Bounds(), Rect::FromLTRB(40, 134, 80, 144));
  EXPECT_TRUE(cell->PlacedThisFrame());
  // Adding again moves the cell, not the child list.
  grid.Add(cell, 0, 0);
  EXPECT_EQ(grid.Children().size(), 6u);
  EXPECT_THROW(grid.Add(nullptr), base::ArgumentNullException);
}

TEST(Grid, AutoTracksFollowSingleSpanRequestsAndPaddingInsetsTheTracks) {
  Grid grid;
  grid.SetColumns({AutoTrack(), GridLength::Star(1)});
  grid.SetPadding(10);
  // Overrides the top only: the tracks start at y = 4, while the left, right and bottom insets
  // stay at 10.
  grid.SetPaddingTop(4);
  grid.SetColumnSpacing(0);
  grid.SetBounds(Rect::FromXYWH(0, 0, 300, 100));
  auto narrow = Box(60, 10), widest = Box(90, 10), spanning = Box(250, 10);
  grid.Add(narrow, 0, 0);
  grid.Add(widest, 0, 0);
  // Asks for 250 but spans two columns, so it must not widen the Auto track, which stays at the 90
  // of the widest single-span child. The star column then runs from 100 to 290.
  grid.Add(spanning, 0, 0, 1, 2);
  grid.Layout();
  EXPECT_EQ(narrow->Bounds(), Rect::FromLTRB(10, 4, 100, 90));
  EXPECT_EQ(spanning->Bounds(), Rect::FromLTRB(10, 4, 290, 90));
}

TEST(Grid, AutoSizeShrinksOnlyAxesWithoutStars) {
  Grid grid;
  grid.SetColumns({Px(100), Px(50)});
  grid.SetRows({Px(20), GridLength::Star(1)});
  grid.SetPadding(12);
  // Both columns are fixed, so the width shrinks to 100 + 50 + 8 gap + 24 padding = 182. The star
  // row needs the given height to share out, so 300 stays.
  grid.SetAutoSize(true);
  grid.SetBounds(Rect::FromXYWH(5, 5, 400, 300));
  grid.Add(Box());
  grid.Layout();
  EXPECT_EQ(grid.Bounds(), Rect::FromXYWH(5, 5, 182, 300));
  EXPECT_EQ(grid.SizeRequest(), (gfx::Size{182, 300}));
}

TEST(Grid, MinimumWidthHoldsEveryColumnAtItsFloor) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  auto floored = [](float min) {
    GridLength star = GridLength::Star(1);
    star.Min = min;
    return star;
  };
  const struct {
    const char* name;
    std::vector<GridLength> columns;
    float padding, gap, minimum;
  } rows[] = {
      {"pixels, floored stars, gaps and padding",
       {Px(130), floored(120), floored(120)},
       8,
       8,
       130 + 240 + 16 + 16},
      {"a star with no floor takes nothing", {Px(100), GridLength::Star(1)}, 0, 10, 110},
      {"an Auto column takes its content", {AutoTrack(), Px(20)}, 0, 0, 60 + 20},
      {"no columns: one track of nothing", {}, 5, 8, 10},
      {"NaN and infinite floors are none", {floored(nan), floored(inf), floored(-5), Px(10)}, 0, 0, 10},
      {"NaN padding and gap are none", {Px(10), Px(10)}, nan, nan, 20},
  };
  for (const auto& row : rows) {
    Grid grid;
    grid.SetColumns(row.columns);
    grid.SetPadding(row.padding);
    grid.SetColumnSpacing(row.gap);
    // The box lands in column 0 and counts only where that column is Auto. In the row without
    // columns its 60 is ignored and just the padding, 2 × 5, remains.
    grid.Add(Box(60, 10));
    EXPECT_FLOAT_EQ(grid.MinimumWidth(), row.minimum) << row.name;
  }
  // Laid out at its minimum, no floored column is narrower than its floor.
  Grid grid;
  grid.SetColumns({Px(130), floored(120), floored(120)});
  grid.SetPadding(8);
  // Far below the 402 minimum: 100 − 16 padding − 16 gaps − 130 leaves −62 for the stars. Their
  // floors hold anyway and the tracks overflow the grid. The sizes follow the current bounds
  // without a Layout call.
  grid.SetBounds(Rect::FromXYWH(0, 0, 100, 50));
  EXPECT_EQ(grid.ResolvedColumnSizes(), (std::vector<float>{130, 120, 120}));
  // At 402 exactly 240 is left for the two stars, so equal shares and floors agree at 120.
  grid.SetBounds(Rect::FromXYWH(0, 0, grid.MinimumWidth(), 50));
  EXPECT_EQ(grid.ResolvedColumnSizes(), (std::vector<float>{130, 120, 120}));
}

TEST(PageHost, ShowsOnePageByItsAlignment) {
  PageHost host;
  host.SetBounds(Rect::FromXYWH(0, 0, 200, 100));
  auto page = Box(50, 40);
  page->SetVerticalAlignment(Alignment::Start);
  host.AddMarkupChild(page);
  EXPECT_EQ(host.MarkupChildren(), std::vector<std::shared_ptr<UiElement>>{page});
  EXPECT_THROW(
      {
        try {
          host.AddMarkupChild(Box());
        } catch (const base::InvalidOperationException& e) {
          // The message is checked here and the exception is thrown again, so that the surrounding
          // EXPECT_THROW can still check its type.
          EXPECT_STREQ(e.what(), "A PageHost holds one page; a second child has nowhere to go.");
          throw;
        }
      },
      base::InvalidOperationException);
  host.Layout();
  EXPECT_EQ(page->Bounds(), Rect::FromXYWH(0, 0, 200, 40));
  // Auto-sizing takes the height from the page's 40, while the width stays at the host's 200.
  host.SetAutoSize(true);
  host.Layout();
  EXPECT_EQ(host.Bounds(), Rect::FromXYWH(0, 0, 200, 40));

  auto other = Box();
  // Unlike AddMarkupChild, SetContent replaces a page that is already there and detaches the old
  // one. Passing null leaves the host empty.
  host.SetContent(other);
  EXPECT_EQ(host.Children(), std::vector<std::shared_ptr<UiElement>>{other});
  EXPECT_EQ(page->Parent(), nullptr);
  host.SetContent(nullptr);
  EXPECT_TRUE(host.Children().empty());
  EXPECT_TRUE(host.MarkupChildren().empty());
}

TEST(WindowLayout, ArrangeRootKeepsTheRequestAndAligns) {
  struct Case {
    Alignment h, v;
    Rect expected;
  };
  const Case cases[] = {
      {Alignment::Stretch, Alignment::Stretch, Rect::FromXYWH(0, 0, 100, 500)},
      {Alignment::Center, Alignment::Center, Rect::FromXYWH(50, 0, 100, 500)},  // too tall: stays at the top
      {Alignment::End, Alignment::End, Rect::FromXYWH(100, -100, 100, 500)},
  };
  for (const auto& c : cases) {
    // A fresh root for each case, because ArrangeRoot overwrites the bounds that hold the request.
    // In a 200 × 400 window, centring gives x = (200 − 100) / 2 = 50, and y = −50 is raised to 0.
    // End alignment is not raised and keeps y = 400 − 500 = −100.
    auto root = Box(100, 500);
    root->SetHorizontalAlignment(c.h);
    root->SetVerticalAlignment(c.v);
    WindowLayout::ArrangeRoot(*root, Rect::FromXYWH(0, 0, 200, 400));
    EXPECT_EQ(root->Bounds(), c.expected) << static_cast<int>(c.h);
  }
}

}  // namespace
}  // namespace tirsane
