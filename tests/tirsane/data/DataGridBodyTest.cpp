/*
 * Tests the body of a data grid, first the column and row arithmetic on its own, then scrolling,
 * clicking, drawing and cell templates on a live grid. The geometry tests feed tables of cases
 * straight to DataGridGeometry. The others build a GridScene, fill it with numbered rows and act
 * through the harness, DataGridTestAccess or the grid itself. Where a check depends on layout or
 * on a clamped offset, a frame runs first, because that is when the grid settles them. Each test
 * owns its scene, so none depends on the order in which they run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "tirsane/controls/MenuItem.h"
#include "tirsane/data/DataGridFixture.h"
#include "tirsane/data/DataGridGeometry.h"
#include "tirsane/data/DataGridTestAccess.h"
#include "tirsane/gfx/DrawRecorder.h"
#include "tirsane/gfx/TextCheck.h"
#include "tirsane/layout/GridLength.h"
#include "tirsane/text/GlyphFallback.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {
namespace {

using testing::GridScene;
using testing::Names;
using testing::Of;
using testing::Ship;

// Row i is named "s" plus i and weighs i, so a test can tell from a name which index was hit: the
// item at index 30 is "s30".
std::vector<Item> Ships(int count) {
  std::vector<Item> items;
  for (int i = 0; i < count; ++i) items.push_back(Ship("s" + std::to_string(i), "Port", i));
  return items;
}

TEST(DataGridGeometry, ColumnsKeepTheirMinimumAndScrollWhenWiderThanTheBody) {
  // The default minimum of 60 is what a star column falls back to in the cases below when the body
  // leaves it less than that.
  auto column = [](GridLength width, float min = 60) {
    DataGridColumn c;
    c.Width = width;
    c.MinWidth = min;
    return c;
  };
  struct Case {
    const char* name;
    std::vector<DataGridColumn> columns;
    float body, tick;
    std::vector<float> widths;
    bool bar;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Star columns divide what is left after the tick and fixed columns: 332 - 32 leaves 300. In the
  // 230 case a fixed 200 leaves 30, the star is raised to 60, and 260 over 230 needs the bar. The
  // bar tolerates an excess of half a pixel: 200.5 over 200 does without it, 200.6 does not. A NaN
  // body gives minimum widths and no bar.
  const Case cases[] = {
      {"stars share the body",
       {column(GridLength::Star(1)), column(GridLength::Star(3))},
       400,
       0,
       {100, 300},
       false},
      {"tick column first", {column(GridLength::Star(1))}, 332, 32, {300}, false},
      {"star below its minimum", {column({200}), column(GridLength::Star(1))}, 230, 0, {200, 60}, true},
      {"content exactly half a pixel wider", {column({100.5f}), column({100})}, 200, 0, {100.5f, 100}, false},
      {"content more than half a pixel wider",
       {column({100.6f}), column({100})},
       200,
       0,
       {100.6f, 100},
       true},
      {"auto takes its minimum", {column({0, GridUnitType::Auto}, 80)}, 300, 0, {80}, false},
      {"track minimum above MinWidth", {column({0, GridUnitType::Star, 150})}, 100, 0, {150}, true},
      {"no columns", {}, 300, 32, {}, false},
      {"NaN body", {column(GridLength::Star(1))}, nan, 0, {60}, false},
  };
  for (const Case& c : cases) {
    // ResolveColumns takes pointers, so these point into the case's own vector, which must not
    // change while the layout is computed.
    std::vector<const DataGridColumn*> visible;
    for (const auto& col : c.columns) visible.push_back(&col);
    auto layout = DataGridGeometry::ResolveColumns(visible, c.body, c.tick);
    EXPECT_EQ(layout.Widths, c.widths) << c.name;
    ASSERT_EQ(layout.Offsets.size(), c.widths.size()) << c.name;
    // Without columns there is no first offset to read. Otherwise the first column starts where
    // the tick column ends, at 0 when there is none.
    if (!c.widths.empty()) {
      EXPECT_EQ(layout.Offsets[0], c.tick) << c.name;
    }
    EXPECT_EQ(layout.NeedsHorizontalBar, c.bar) << c.name;
  }
}

TEST(DataGridGeometry, RowWindowCoversTheViewportAndOverscan) {
  struct Case {
    const char* name;
    float offset, viewport, rowHeight;
    int overscan, rows;
    DataGridGeometry::RowWindow expected;
  };
  // The count is the whole rows in the viewport, one more for a partly scrolled row, and the
  // overscan on both sides: 300 / 30 + 1 + 2 × 2 = 15. The first row is the one at the offset less
  // the overscan, 900 / 30 - 2 = 28, and never below 0. A row height of 0 adds no viewport rows,
  // leaving 1 + 4 = 5. A NaN offset counts as 0 and a negative overscan as none, which gives 10 +
  // 1 = 11.
  const Case cases[] = {
      {"top", 0, 300, 30, 2, 1000, {0, 15}},
      {"row 30", 900, 300, 30, 2, 1000, {28, 15}},
      {"half a row down", 915, 300, 30, 2, 1000, {28, 15}},
      {"few rows", 0, 300, 30, 2, 4, {0, 4}},
      {"no rows", 0, 300, 30, 2, 0, {0, 0}},
      {"zero row height", 0, 300, 0, 2, 1000, {0, 5}},
      {"NaN offset", std::numeric_limits<float>::quiet_NaN(), 300, 30, 2, 1000, {0, 15}},
      {"negative overscan", 0, 300, 30, -3, 1000, {0, 11}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DataGridGeometry::Rows(c.offset, c.viewport, c.rowHeight, c.overscan, c.rows), c.expected)
        << c.name;
  }
}

TEST(DataGridBody, AThousandRowsNeedAtMostFifteenElements) {
  GridScene s;  // 334 high: a 34-pixel header over a 300-pixel viewport
  s.Fill(Ships(1000));
  EXPECT_EQ(s.grid->ViewportHeight(), 300);
  // Row 30 is selected and later scrolled out of view, so the bound of 15 must hold with an
  // off-screen selection as well.
  s.grid->SetSelectedItem(s.grid->Items()[30]);
  s.harness.Frame();
  // The jumps go down, to the end and back up. Rows must be reused across them, because elements
  // left over from each stop would push the count past 15.
  for (float offset : {0.f, 4000.f, 29700.f, 12345.f}) {
    DataGridTestAccess::SetVerticalOffset(*s.grid, offset);
    s.harness.Frame();
  }
  EXPECT_LE(DataGridTestAccess::Rows(*s.grid).size(), 15u);
  // The last row ends at the viewport's bottom; removing rows clamps the offset again.
  DataGridTestAccess::SetVerticalOffset(*s.grid, 1e9f);
  // The offset is clamped to content minus viewport, 30000 - 300 = 29700. The five rows left
  // afterwards are 150 high, less than the viewport, so the next frame brings the offset back to 0
  // without a Refresh.
  s.harness.Frame();
  EXPECT_EQ(s.grid->VerticalOffset(), 1000 * 30 - 300);
  s.grid->Items().resize(5);
  s.harness.Frame();
  EXPECT_EQ(s.grid->VerticalOffset(), 0);
}

// Ten million rows (one short, so the height is no multiple of a float's step up there): the content
// height is exact and the rows at the end of the list are exactly one row apart, the last one ending at
// the viewport's bottom.
TEST(DataGridBody, TenMillionRowsStayOneRowApartToTheEnd) {
  GridScene s;
  s.grid->SetRowHeight(28);
  constexpr int kRows = 9'999'999;
  // The vector holds copies of one item, so ten million rows do not need ten million shipments.
  s.Fill(std::vector<Item>(kRows, Ship("same")));
  // 9,999,999 × 28 = 279,999,972. Floats of this size are 32 apart and this is no multiple of 32,
  // so the comparison fails if the height passes through a float on the way.
  EXPECT_EQ(s.grid->ContentHeight(), 279'999'972.0);
  DataGridTestAccess::SetVerticalOffset(*s.grid, 1e12);
  s.harness.Frame();
  EXPECT_EQ(s.grid->VerticalOffset(), 279'999'972.0 - 300);
  // Rows that take no hits are left out, so an element the grid keeps without showing it cannot
  // spoil the spacing check. Rows of 28 need at least 11 to cover 300 pixels.
  std::vector<gfx::Rect> shown;
  for (const auto& row : DataGridTestAccess::Rows(*s.grid))
    if (row->IsHitTestVisible()) shown.push_back(row->Bounds());
  ASSERT_GE(shown.size(), 11u);
  // The order of the row elements need not be the order on screen, so they are sorted by position
  // before neighbours are compared.
  std::sort(shown.begin(), shown.end(), [](const gfx::Rect& a, const gfx::Rect& b) { return a.Top < b.Top; });
  for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i].Top - shown[i - 1].Top, 28) << i;
  const float bodyBottom = s.grid->Bounds().Top + s.grid->HeaderHeight() + s.grid->ViewportHeight();
  EXPECT_EQ(shown.back().Bottom, bodyBottom);
  // The wheel moves by whole steps there too.
  s.grid->OnScroll(1, 0);
  s.harness.Frame();
  EXPECT_EQ(s.grid->VerticalOffset(), 279'999'972.0 - 300 - 40);
}

TEST(DataGridBody, DoubleClickActivatesOnceThenTheClockRestarts) {
  GridScene s;
  s.Fill(Ships(3));
  std::int64_t now = 10'000;
  // The grid reads time through this lambda, which captures now by reference, so adding to now is
  // all it takes to let time pass.
  DataGridTestAccess::SetClock(*s.grid, [&] { return now; });
  std::vector<std::string> activated;
  s.grid->RowActivated.Subscribe([&](const Item& i) { activated.push_back(Of(i).Name); });
  // The clicks fall at 10000, 10150 and 10300. The second completes a double click and activates
  // s1. The third is just 150 later but begins a new pair, since an activating click does not
  // count as the first half of another.
  for (std::int64_t step : {0, 150, 150}) {
    now += step;
    s.harness.Click(s.Cell(1, 0));
  }
  EXPECT_EQ(activated, (std::vector<std::string>{"s1"}));
  // This click comes 399 after the third, which opened a pair, so it activates a second time. The
  // one after it, 400 later, adds nothing.
  now += 399;
  s.harness.Click(s.Cell(1, 0));
  EXPECT_EQ(activated.size(), 2u);
  now += 400;
  s.harness.Click(s.Cell(1, 0));
  EXPECT_EQ(activated.size(), 2u);
  EXPECT_EQ(Of(s.grid->SelectedItem()).Name, "s1");
  // Clicking a cell leaves the keyboard focus on the grid itself, not on a row element.
  EXPECT_EQ(s.harness.scene.Focused(), s.grid.get());
}

TEST(DataGridBody, TickColumnTogglesAndRightClickSelectsThenOpensTheGridMenu) {
  GridScene s;
  s.grid->SetCanTick(true);
  s.Fill(Ships(4));
  auto menuItem = std::make_shared<MenuItem>("Open");
  s.grid->SetContextMenu({menuItem});
  // Column -1 is the tick column. A click there changes the tick alone, so the selection must
  // still be null afterwards.
  s.harness.Click(s.Cell(2, -1));
  EXPECT_EQ(Names(s.grid->TickedItems()), (std::vector<std::string>{"s2"}));
  EXPECT_TRUE(s.grid->SelectedItem().IsNull());
  s.harness.Click(s.Cell(2, -1));
  EXPECT_TRUE(s.grid->TickedItems().empty());

  // The row under the pointer is selected as part of the right click, so a menu command finds the
  // row it was opened on.
  s.harness.Click(s.Cell(3, 1), PointerButton::Right);
  EXPECT_EQ(Of(s.grid->SelectedItem()).Name, "s3");
  EXPECT_EQ(s.harness.scene.Popups().size(), 1u);
}

TEST(DataGridBody, WheelScrollsOnlyWhenRowsOverflow) {
  GridScene s;
  s.Fill(Ships(3));
  // Three rows are 90 high in a 300-pixel viewport. With nothing to scroll the grid reports the
  // wheel as not handled.
  EXPECT_FALSE(s.harness.scene.PointerScroll(s.Cell(0, 0), -1, 0, KeyModifiers::None));
  s.Fill(Ships(100));
  // A negative delta scrolls down by 40 pixels a step, so -2 gives 80.
  EXPECT_TRUE(s.harness.scene.PointerScroll(s.Cell(0, 0), -2, 0, KeyModifiers::None));
  EXPECT_EQ(s.grid->VerticalOffset(), 80);
}

TEST(DataGridBody, ThumbDragPinsAtTheEndAndATrackPressCentresTheThumb) {
  GridScene s;
  s.Fill(Ships(100));  // content 3000 over a 300-pixel viewport
  const gfx::Rect bar = s.grid->VBarRegion();
  const float x = bar.MidX();
  s.harness.Press({x, bar.Top + 5});  // on the thumb: no jump
  EXPECT_EQ(s.grid->VerticalOffset(), 0);
  // The pointer ends 400 pixels below the bar. The drag must keep following it outside the bar and
  // stop at the last offset, 3000 - 300 = 2700.
  s.harness.scene.PointerMove({x, bar.Bottom + 400});
  EXPECT_EQ(s.grid->VerticalOffset(), 2700);
  s.harness.Release({x, bar.Bottom + 400});
  s.harness.Frame();

  // Thumb 294 × 300 / 3000 = 29.4 long over a 294 track: a press at the middle puts its centre there.
  s.harness.Press({x, bar.MidY()});
  s.harness.Release({x, bar.MidY()});
  // The thumb can move over the track less its own length, 264.6, and that distance stands for
  // 2700 pixels of content. The track starts 3 pixels inside the bar. For a bar 300 high the
  // thumb's top lands at 150 - 14.7 - 3 = 132.3, half the travel, so the offset is 1350.
  const float travel = 294 - 29.4f;
  const float expected = (bar.MidY() - 29.4f / 2 - (bar.Top + 3)) / travel * 2700;
  EXPECT_NEAR(s.grid->VerticalOffset(), expected, 0.01);
}

TEST(DataGridBody, RightAlignedDotSitsSixPixelsBeforeTheText) {
  GridScene s;
  auto weight = s.grid->Columns()[2];
  weight->Dot = true;
  weight->ToneSelector = [](const Item&) { return StatusTone::Fail; };
  s.Fill({Ship("a", "x", 12345)});
  const gfx::Point cell = s.Cell(0, 2);
  // The text ends 10 pixels inside the column's right edge. Its left end follows from its measured
  // width, so the font here must match the one the cell draws with or the probe points miss the
  // dot.
  const float right = s.grid->Bounds().Left + s.grid->ColumnOffsets()[2] + s.grid->ColumnWidths()[2] - 10;
  const gfx::Font font = Theme::Current()->Typography.Font(13);
  const float textLeft = right - GlyphFallback::Measure("12345", font);
  const gfx::Color fail = Theme::Current()->Colors.StatusFail;
  // With its right edge 6 pixels before the text and its centre at 10, the dot spans 6 to 14
  // pixels left of the text. The probes at 3 and 16 fall just outside it on either side.
  EXPECT_EQ(s.harness.Pixel(textLeft - 10, cell.Y), fail);  // the dot's centre
  EXPECT_NE(s.harness.Pixel(textLeft - 3, cell.Y), fail);   // the gap
  EXPECT_NE(s.harness.Pixel(textLeft - 16, cell.Y), fail);  // left of the dot
}

TEST(DataGridBody, TemplateCellsAreMadeOncePerRowAndRebound) {
  GridScene s;
  int made = 0;
  std::vector<int> bound;
  auto column = std::make_shared<DataGridColumn>("badge", "Badge");
  column->CellTemplate = ItemTemplate::Text([&](const Item& i) {
    bound.push_back(Of(i).Weight);
    return Of(i).Name;
  });
  s.grid->Columns().push_back(column);
  s.Fill(Ships(3));
  const auto rows = DataGridTestAccess::Rows(*s.grid).size();
  EXPECT_EQ(rows, 3u);
  // The template column is the one that adds a child element to a row, so three rows must have
  // three children between them.
  for (const auto& row : DataGridTestAccess::Rows(*s.grid)) made += static_cast<int>(row->Children().size());
  EXPECT_EQ(made, 3);
  const std::size_t binds = bound.size();
  s.harness.Frame();
  EXPECT_EQ(bound.size(), binds);  // no rebind without a new view
  // Hiding the column does not remove the template's element from the row. It stays the first
  // child and is given empty bounds, so it takes no room.
  column->Visible = false;
  s.grid->BumpViewVersion();
  s.harness.Frame();
  for (const auto& row : DataGridTestAccess::Rows(*s.grid))
    EXPECT_TRUE(row->Children()[0]->Bounds().IsEmpty());
}

}  // namespace
}  // namespace tirsane

namespace tirsane {
namespace {

TEST(DataGridBody, SidewaysWheelAndShiftWheelScrollTheColumns) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* Name;
    float DeltaY, DeltaX;
    KeyModifiers Modifiers;
    float Across;
    double Down;
  };
  // One step is 40 pixels on either axis, and a negative delta moves forward. Shift sends the
  // vertical delta across and leaves nothing for the rows. NaN on one axis must not stop the
  // other, and a positive delta at offset 0 has nowhere to go.
  const Case cases[] = {
      {"a sideways delta", 0, -1, KeyModifiers::None, 40, 0},
      {"Shift turns the wheel sideways", -1, 0, KeyModifiers::Shift, 40, 0},
      {"both axes at once", -1, -1, KeyModifiers::None, 40, 40},
      {"a sideways NaN is ignored", -1, nan, KeyModifiers::None, 0, 40},
      {"back past the start stops there", 0, 1, KeyModifiers::None, 0, 0},
  };
  for (const Case& c : cases) {
    GridScene s(gfx::Rect::FromXYWH(20, 20, 300, 200));
    // Three columns of at least 150 need 450 pixels in a grid 300 wide, so there is something to
    // scroll sideways. The widths are set before Fill because its frame lays the columns out.
    for (const auto& column : s.grid->Columns()) column->MinWidth = 150;
    s.Fill(Ships(30));
    s.grid->OnScroll(c.DeltaY, c.DeltaX, c.Modifiers);
    s.harness.Frame();
    EXPECT_EQ(s.grid->HorizontalOffset(), c.Across) << c.Name;
    EXPECT_EQ(s.grid->VerticalOffset(), c.Down) << c.Name;
  }
}

// A value wider than its cell is drawn shortened with an ellipsis, never cut by the cell's clip, and no
// row is drawn under the vertical scroll bar.
TEST(DataGridBody, CellsElideAndRowsStopAtTheScrollBar) {
  GridScene s(gfx::Rect::FromXYWH(20, 20, 300, 200));
  s.Fill({Ship("Diesel Direkt Tankstellen und Werkstatt Nord", "Rotterdam")});
  for (int i = 0; i < 30; ++i) s.grid->Items().push_back(Ship("s" + std::to_string(i)));
  s.grid->Refresh();
  s.harness.Frame();
  gfx::DrawRecorder recorder;
  // The recorder is attached for exactly one frame. It must be detached again because it is
  // destroyed before the scene, whose canvas would otherwise keep a dangling pointer.
  s.harness.surface->Canvas().SetRecorder(&recorder);
  s.harness.Frame();
  s.harness.surface->Canvas().SetRecorder(nullptr);
  const gfx::Rect window{0, 0, static_cast<float>(s.harness.surface->Width()),
                         static_cast<float>(s.harness.surface->Height())};
  EXPECT_EQ(gfx::TextCheck::Findings(recorder, window), std::vector<std::string>{});
  bool elided = false;
  for (const auto& run : recorder.Runs()) {
    // Header captions are drawn through the same canvas and have their own limits, so runs above
    // the body are skipped.
    if (run.Ink.Top < s.grid->Bounds().Top + s.grid->HeaderHeight()) continue;
    if (run.Text.starts_with("Diesel")) elided = run.Text.ends_with("\u2026");
    EXPECT_LE(run.View.Right, s.grid->Bounds().Right - DataGridGeometry::kBarStrip + 0.5f) << run.Text;
  }
  EXPECT_TRUE(elided);
  // This guards the loop above: if nothing had been recorded, its checks would pass without
  // testing a row.
  EXPECT_GT(recorder.Runs().size(), 10u);
}

}  // namespace
}  // namespace tirsane
