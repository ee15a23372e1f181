/*
 * Lays out the board pages at fixed sizes and checks where things land: row offsets, scroll
 * ranges, tile sizes, and whether texts fit or overlap. Pages get fake boards, and most tests hand
 * their data straight to Show. Bounds mean something only after a layout, so a test places and
 * lays out the page, or renders it in a scene, before it reads them. The builders supply the
 * widest content a cell or card is expected to carry, and the small helpers find cards and compare
 * grid rows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "modules/haulvane/contracts/appointments/AppointmentSlots.h"
#include "modules/haulvane/screens/BoardFakes.h"
#include "modules/haulvane/screens/boards/AppointmentsPage.h"
#include "modules/haulvane/screens/boards/DispatchPage.h"
#include "modules/haulvane/screens/boards/YardPage.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/ListView.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/layout/ScrollView.h"

namespace haulvane_screens_test {
namespace {

using tirsane::gfx::Rect;

// The tops of a grid's children in row order, relative to the grid's own top.
std::vector<float> RowTops(const tirsane::Grid& grid) {
  // -1 marks a row for which no child has been found yet. The first child in a row sets its top,
  // and a row without children keeps the -1.
  std::vector<float> tops(grid.Rows().size(), -1);
  for (const auto& child : grid.Children()) {
    const auto row = static_cast<std::size_t>(child->GridRow());
    // A negative row would turn into a huge index in the cast above, so the bounds check skips it
    // as well.
    if (row < tops.size() && tops[row] < 0) tops[row] = child->Bounds().Top - grid.Bounds().Top;
  }
  return tops;
}

TEST(BoardGeometryTest, TheBoardsRootRowsAsATable) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Two usable window sizes and two degenerate ones, zero and NaN. The flag tells the loop whether
  // there are positions worth checking.
  const struct {
    float width, height;
    bool finite;
  } sizes[] = {{1500, 900, true}, {1024, 700, true}, {0, 0, false}, {nan, nan, false}};
  for (const auto& size : sizes) {
    hv::DispatchPage dispatch(std::make_shared<FakeDispatchBoard>(), nullptr);
    hv::AppointmentsPage appointments(std::make_shared<FakeAppointmentBoard>(), nullptr);
    tirsane::UiElement::Place(dispatch, Rect::FromXYWH(0, 0, size.width, size.height));
    tirsane::UiElement::Place(appointments, Rect::FromXYWH(0, 0, size.width, size.height));
    dispatch.Layout();
    appointments.Layout();
    if (!size.finite) continue;  // laid out without failing is all a degenerate size asks
    const auto dispatchTops = RowTops(*dispatch.Root());
    ASSERT_EQ(dispatchTops.size(), 5u);
    // The offsets add up from row to row: 77, then 105, then 117. They are the same at both sizes,
    // so the height of these rows does not depend on the window.
    EXPECT_EQ(dispatchTops[1], 77) << size.width;
    EXPECT_EQ(dispatchTops[2], 77 + 28) << size.width;
    EXPECT_EQ(dispatchTops[3], 77 + 28 + 12) << size.width;
    // The last row starts 24 above the bottom edge at either height, which leaves the row before
    // it to take up the difference.
    EXPECT_EQ(dispatch.Root()->Bounds().Height() - dispatchTops[4], 24) << size.width;
    const auto appointmentTops = RowTops(*appointments.Root());
    ASSERT_EQ(appointmentTops.size(), 4u);
    // The 12 between this row and the next is the info row while it has no message.
    EXPECT_EQ(appointmentTops[1], 71) << size.width;
    EXPECT_EQ(appointmentTops[2], 71 + 12) << size.width;
    EXPECT_EQ(appointments.Root()->Bounds().Height() - appointmentTops[3], 24) << size.width;
  }
}

TEST(BoardGeometryTest, AFocusTerminalIsScrolledIntoViewOnceItsRowIsLaidOut) {
  auto page = std::make_shared<hv::AppointmentsPage>(std::make_shared<FakeAppointmentBoard>(), nullptr);
  hv::AppointmentBoard board;
  board.Date = base::DateOnly(2025, 3, 14);
  std::vector<hv::Terminal> terminals;
  // Twelve rows are meant to overflow a page 600 high, so that the last terminal, T11, can be
  // reached only by scrolling.
  for (int i = 0; i < 12; ++i)
    terminals.push_back({.Id = "T" + std::to_string(i), .Name = "Terminal " + std::to_string(i)});
  board.Terminals = ListOf(terminals);
  page->SetFocusTerminal(std::string("T11"));
  tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, 1200, 600));
  page->Layout();
  EXPECT_TRUE(page->FocusTerminal());  // no such row yet: it waits
  page->Show(board);
  tirsane::UiScene scene;
  RenderOn(scene, page, 1200, 600);
  // Once the row is laid out the request is used up, so later layouts do not scroll back to it.
  // The offset above zero shows that the scroll really happened.
  EXPECT_FALSE(page->FocusTerminal());
  EXPECT_GT(page->MatrixScroll()->ScrollOffset(), 0);
}

TEST(BoardGeometryTest, YardTilesKeepTheirSizeAtAnyWidth) {
  // At width 0 the page only has to survive a layout; tile sizes are checked at the two real
  // widths.
  for (float width : {1400.0f, 700.0f, 0.0f}) {
    auto yards = std::make_shared<FakeYardQueries>();
    auto page = std::make_shared<hv::YardPage>(yards);
    hv::YardBoard board;
    const hv::Yard yard{.Id = "Y-1", .Name = std::string("Waltershof yard")};
    board.Yards = ListOf(std::vector<hv::Yard>{yard});
    board.Yard = yard;
    std::vector<hv::YardTile> tiles;
    // The positions are A-1 to A-10, and the page keys its tiles by this exact text, which is how
    // the lookup below finds "A-1".
    for (int n = 1; n <= 10; ++n) tiles.push_back({.Position = "A-" + std::to_string(n)});
    board.Blocks =
        ListOf(std::vector<hv::YardBlockView>{{.Block = hv::YardBlock::A, .Tiles = ListOf(tiles)}});
    page->Show(board, "");
    tirsane::UiScene scene;
    if (width > 0) {
      RenderOn(scene, page, width, 800);
      const Rect tile = page->Tiles().at("A-1").Button->Bounds();
      // The size is compared exactly: tiles must not stretch or shrink to fill a row.
      EXPECT_EQ(tile.Width(), hv::YardPage::TileWidth) << width;
      EXPECT_EQ(tile.Height(), hv::YardPage::TileHeight) << width;
    } else {
      tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, 0, 0));
      page->Layout();
    }
  }
}

// A terminal open for seven windows, every other one filled (requested and confirmed by turns, one
// missed): the widest things a window cell draws.
hv::AppointmentBoard SevenWindows() {
  hv::AppointmentBoard board;
  board.Date = base::DateOnly(2025, 3, 14);
  board.Terminals = ListOf(std::vector<hv::Terminal>{{.Id = "T-GCT", .Name = "Garden City Terminal"}});
  std::vector<base::TimeOnly> windows;
  std::vector<hv::AppointmentSlots::Entry> entries;
  for (int i = 0; i < 7; ++i) {
    // Windows start every two hours, from 06:00 for i = 0 to 18:00 for i = 6.
    const base::TimeOnly window(6 + 2 * i, 0);
    windows.push_back(window);
    // Odd windows stay open. They were already added to the terminal's windows above, so they
    // still get a column. Of the filled ones, 0 and 4 are confirmed while 2 and 6 are requested.
    if (i % 2 == 1) continue;
    hv::Appointment slot{
        .Ref = "AP-310" + std::to_string(i),
        .TerminalId = "T-GCT",
        .Date = board.Date,
        .Window = window,
        .ContainerNum = std::string("MSKU441027") + std::to_string(i),
        .Status = i % 4 == 0 ? hv::AppointmentStatus::Confirmed : hv::AppointmentStatus::Requested};
    entries.push_back({hv::SlotKey{slot.TerminalId, slot.Window}, slot});
  }
  board.Slots = hv::AppointmentSlots::Make(std::move(entries));
  // This is the slot with i = 2, at 10:00, so the missed one is also a requested one.
  board.Missed = base::wire::MakeList(std::vector<base::wire::NullableText>{std::string("AP-3102")});
  board.TerminalWindows = base::wire::MakeMap<base::wire::List<base::TimeOnly>>(
      {{"T-GCT", base::wire::MakeList(std::move(windows))}});
  return board;
}

TEST(BoardGeometryTest, SevenWindowsKeepTheirFloorAndTheMatrixScrollsSideways) {
  for (float width : {1280.0f, 1024.0f}) {
    auto page = std::make_shared<hv::AppointmentsPage>(std::make_shared<FakeAppointmentBoard>(), nullptr);
    page->Show(SevenWindows());
    tirsane::UiScene scene;
    RenderOn(scene, page, width, 820);
    const auto& scroll = *page->MatrixScroll();
    const std::vector<float> columns = page->Matrix()->ResolvedColumnSizes();
    // One column for the terminal and seven for its windows.
    ASSERT_EQ(columns.size(), 8u) << width;
    EXPECT_EQ(columns[0], hv::AppointmentsPage::TerminalColumnWidth) << width;
    for (std::size_t i = 1; i < columns.size(); ++i)
      EXPECT_GE(columns[i], hv::AppointmentsPage::WindowFloor) << width << " window " << i;
    // The matrix is wider than its view, and what is left scrolls.
    EXPECT_GT(page->Matrix()->Bounds().Width(), scroll.Bounds().Width()) << width;
    // The scroll range is exactly the part of the matrix that does not fit, so the end can be
    // reached without empty space behind it.
    EXPECT_FLOAT_EQ(scroll.MaxHorizontalOffset(), page->Matrix()->Bounds().Width() - scroll.Bounds().Width())
        << width;
    // Every line and button of a cell gets the width it measures.
    for (const auto& [key, cell] : page->Cells()) {
      // A cell holds only the parts its state needs, so any of these may be null. The half unit
      // allows for rounding in the layout.
      for (const auto& label : {cell.Number, cell.Note, cell.Reference})
        if (label) {
          EXPECT_LE(label->Measure().Width, label->Bounds().Width() + 0.5f) << width << " " << label->Text();
        }
      for (const auto& button : {cell.Request, cell.Confirm, cell.Cancel, cell.Move})
        if (button) {
          EXPECT_LE(button->MeasuredWidth(), button->Bounds().Width() + 0.5f)
              << width << " " << button->Text();
        }
    }
    // Scrolled to the far end, the last window's right edge meets the view's.
    EXPECT_TRUE(scene.PointerScroll({scroll.Bounds().MidX(), scroll.Bounds().MidY()}, 0, -1000,
                                    tirsane::KeyModifiers::None));
    // Rendered again so that the new scroll position is in the bounds read next. The scroll by
    // 1000 has to stop at the end of the range, otherwise the right edges would not meet.
    RenderOn(scene, page, width, 820);
    EXPECT_NEAR(page->Matrix()->Bounds().Right, scroll.Bounds().Right, 0.5f) << width;
  }
}

// Order cards with the longest statuses the board shows, a long customer and a long route.
std::vector<hv::BoardRow> OrderRows() {
  std::vector<hv::BoardRow> rows;
  // The middle order has no status at all, so a card without one is laid out too.
  const std::optional<hv::ContainerStatus> statuses[] = {hv::ContainerStatus::PastReturnBy, std::nullopt,
                                                         hv::ContainerStatus::Available};
  for (int n = 0; n < 3; ++n) {
    hv::BoardRow row;
    row.Order = hv::Order{.Ref = "O-2025-041" + std::to_string(n)};
    hv::Trip trip{.Ref = "TR-041" + std::to_string(n), .Seq = 1, .Type = hv::TripType::RailHaulvane};
    trip.Start = base::TimeOnly(8, 0);
    trip.End = base::TimeOnly(10, 0);
    row.Current = hv::TripRow{.Trip = trip,
                              .From = std::string("Garden City Terminal"),
                              .To = std::string("Lowcountry Beverage, North Charleston")};
    row.TripCount = 3;
    row.Status = statuses[n];
    row.Numbers = base::wire::MakeList(std::vector<base::wire::NullableText>{std::string("ZIMU3881409")});
    row.Customer = std::string("Lowcountry Beverage Distributors");
    rows.push_back(row);
  }
  return rows;
}

// Cards are recognised by their shape alone: three columns, the first with a value of 110. If the
// card's columns change, this has to change with them; the check for an empty result in the test
// below would catch it. The search also goes on inside a card it has found.
void CardGrids(tirsane::UiElement& element, std::vector<tirsane::Grid*>& out) {
  if (auto* grid = dynamic_cast<tirsane::Grid*>(&element))
    if (grid->Columns().size() == 3 && grid->Columns()[0].Value == 110) out.push_back(grid);
  for (const auto& child : element.Children()) CardGrids(*child, out);
}

// Treats rows as half-open ranges. Row 0 with span 2 and row 1 share a row, since 0 < 2 and 1 < 2;
// row 0 with span 1 and row 1 do not, since 1 < 1 is false.
bool SharesARow(const tirsane::UiElement& a, const tirsane::UiElement& b) {
  return a.GridRow() < b.GridRow() + b.GridRowSpan() && b.GridRow() < a.GridRow() + a.GridRowSpan();
}

TEST(BoardGeometryTest, DispatchAtASmallWindowOverlapsNothingAndKeepsItsChipsWhole) {
  // The first size is spelled out as a std::pair because the loop's list takes its element type
  // from it; bare braces alone would not compile.
  for (const auto& [width, height] :
       {std::pair{700.0f, 600.0f}, {760.0f, 600.0f}, {1011.0f, 780.0f}, {1500.0f, 900.0f}}) {
    auto page = std::make_shared<hv::DispatchPage>(std::make_shared<FakeDispatchBoard>(), nullptr);
    page->Show(OrderRows(), {});
    tirsane::UiScene scene;
    RenderOn(scene, page, width, height);
    std::vector<tirsane::Grid*> cards;
    CardGrids(*page->Orders(), cards);
    ASSERT_FALSE(cards.empty()) << width;
    for (tirsane::Grid* card : cards) {
      std::vector<tirsane::UiElement*> texts;
      // Only text elements are compared, so other children of a card may lie behind or across
      // them.
      for (const auto& child : card->Children())
        if (dynamic_cast<tirsane::Label*>(child.get()) || dynamic_cast<tirsane::TextBlock*>(child.get()))
          texts.push_back(child.get());
      for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_GT(texts[i]->Bounds().Width(), 0) << width;
        // Starting at i + 1 takes each pair once and never compares a text with itself.
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
          if (!SharesARow(*texts[i], *texts[j])) continue;
          const Rect a = texts[i]->Bounds(), b = texts[j]->Bounds();
          // One text has to end before the other begins; edges that just touch are allowed.
          EXPECT_TRUE(a.Right <= b.Left || b.Right <= a.Left)
              << width << ": texts " << i << " and " << j << " " << a.ToString() << " " << b.ToString() << " "
              << card->Bounds().ToString();
        }
      }
      // The reference, the status and the trip's place are shown whole, never cut.
      for (const auto& child : card->Children()) {
        auto* label = dynamic_cast<tirsane::Label*>(child.get());
        // Labels that span rows or columns, and those in the third column, are left out of this
        // check, so long texts there may be shortened.
        if (label && child->GridRowSpan() == 1 && child->GridColumnSpan() == 1 && child->GridColumn() < 2) {
          EXPECT_LE(label->Measure().Width, label->Bounds().Width() + 0.5f) << width << " " << label->Text();
        }
      }
    }
    // The chip bar keeps every label whole and, with the search, stays inside the page; only the board
    // below them scrolls sideways.
    const auto& chips = *page->Chips();
    const Rect root = page->Root()->Bounds();
    // The bar may grow to 880 at most but never shrink below the width its labels need, even in
    // the 700 wide window.
    EXPECT_LE(chips.Bounds().Width(), 880) << width;
    EXPECT_GE(chips.Bounds().Width(), chips.PreferredWidth()) << width;
    EXPECT_LE(chips.Bounds().Right, root.Right) << width;
    EXPECT_LE(page->Search()->Bounds().Right, root.Right) << width;
    EXPECT_GT(page->Search()->Bounds().Width(), 0) << width;
    const auto& scroll = *page->BoardScroll();
    // Compares two yes-or-no answers: the board must scroll sideways below the minimum width and
    // must not from that width on. Either mismatch fails.
    EXPECT_EQ(scroll.MaxHorizontalOffset() > 0, width < hv::DispatchPage::MinimumWidth) << width;
    EXPECT_EQ(scroll.MaxOffset(), 0) << width;
  }
}

}  // namespace
}  // namespace haulvane_screens_test
