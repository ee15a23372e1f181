/*
 * Tests page counting, the choice of visible pages, the clamping of assigned pages, and clicks and
 * colours on a drawn control. Clicks are resolved against the slots laid out by the last Draw, not
 * against the present state, so the order of Draw and Click matters in the fixture's tests.
 */
#include "tirsane/controls/Pagination.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tirsane/gfx/Surface.h"
#include "tirsane/theme/ThemeScope.h"

namespace tirsane {
namespace {

// Joins the visible pages with spaces so that a table row can state them as one string. The list
// holds plain integers, with Pagination::Ellipsis as a marker for a gap, which must not be printed
// as a number.
std::string Pages(const Pagination& p) {
  std::string text;
  for (std::int32_t page : p.VisiblePages()) {
    if (!text.empty()) text += ' ';
    text += page == Pagination::Ellipsis ? std::string("\xE2\x80\xA6") : std::to_string(page);
  }
  return text;
}

TEST(Pagination, CountsPages) {
  struct Case {
    std::int32_t total, size, pages;
  };
  // No items still make one page, and so does a page size of zero or less. The last row rounds up
  // near the top of the 32-bit range, where adding size - 1 to the total before dividing would
  // overflow.
  const Case cases[] = {{0, 50, 1},
                        {101, 50, 3},
                        {100, 50, 2},
                        {7, 0, 1},
                        {7, -3, 1},
                        {1, 1, 1},
                        {2147483647, 1, 2147483647},
                        {2147483647, 50, 42949673}};
  for (const Case& c : cases) {
    Pagination p;
    p.SetTotalItems(c.total);
    p.SetPageSize(c.size);
    EXPECT_EQ(p.PageCount(), c.pages) << c.total << " items by " << c.size;
  }
}

TEST(Pagination, ShowsTheCurrentPageWithANeighbourEachSide) {
  struct Case {
    std::int32_t pages, current;
    const char* shown;
  };
  // Up to seven pages are listed in full. Beyond that, a current page near an end gets a block of
  // four there, and an ellipsis may hide a single page: with 8 pages on 4 the first one covers
  // just page 2.
  const Case cases[] = {
      {1, 1, "1"},
      {7, 4, "1 2 3 4 5 6 7"},
      {8, 4, "1 \xE2\x80\xA6 3 4 5 \xE2\x80\xA6 8"},
      {8, 1, "1 2 3 4 \xE2\x80\xA6 8"},
      {8, 8, "1 \xE2\x80\xA6 5 6 7 8"},
      {10, 1, "1 2 3 4 \xE2\x80\xA6 10"},
      {10, 3, "1 2 3 4 \xE2\x80\xA6 10"},
      {10, 5, "1 \xE2\x80\xA6 4 5 6 \xE2\x80\xA6 10"},
      {10, 10, "1 \xE2\x80\xA6 7 8 9 10"},
  };
  for (const Case& c : cases) {
    Pagination p;
    p.SetPageSize(1);
    // With one item per page the total is the page count. It is set before the current page, which
    // is clamped to the count at that moment.
    p.SetTotalItems(c.pages);
    p.SetCurrentPage(c.current);
    EXPECT_EQ(Pages(p), c.shown) << c.pages << " pages on " << c.current;
  }
}

TEST(Pagination, ClampsAssignedPagesAndRaisesOnChangeOnly) {
  Pagination p;
  p.SetPageSize(10);
  p.SetTotalItems(45);
  std::vector<std::int32_t> raised;
  p.PageChanged.Subscribe([&](std::int32_t page) { raised.push_back(page); });
  p.SetCurrentPage(0);
  p.SetCurrentPage(3);
  p.SetCurrentPage(3);
  p.SetCurrentPage(99);
  p.SetCurrentPage(-4);
  // 45 items by 10 make 5 pages. 0 clamps to page 1, already current, and the repeated 3 changes
  // nothing, so neither raises; 99 becomes 5 and -4 becomes 1.
  EXPECT_EQ(raised, (std::vector<std::int32_t>{3, 5, 1}));

  // Fewer items keep the stored page until the next assignment.
  p.SetCurrentPage(5);
  p.SetTotalItems(12);
  EXPECT_EQ(p.CurrentPage(), 5);
}

class PaginationClicks : public ::testing::Test {
 protected:
  // Slot i sits at x = 36 i; clicks land in its middle.
  void Click(int slot) {
    // OnClick takes no position, so the press before it has to supply one.
    pagination_.OnPointerDown({{36.0f * static_cast<float>(slot) + 16, 20}});
    pagination_.OnClick();
  }
  void Draw() { pagination_.Draw(surface_->Canvas()); }

  // Declared first, so the theme is in place before the surface and the control are built and goes
  // away after them.
  testing::ThemeScope theme_;
  std::unique_ptr<gfx::Surface> surface_ = gfx::Surface::Create(500, 40);
  Pagination pagination_;
};

TEST_F(PaginationClicks, FollowTheSlotsOfTheLastFrame) {
  pagination_.SetBounds(gfx::Rect::FromXYWH(0, 0, 500, 40));
  pagination_.SetPageSize(10);
  pagination_.SetTotalItems(100);  // 10 pages: < 1 2 3 4 … 10 >
  Click(2);
  EXPECT_EQ(pagination_.CurrentPage(), 1) << "no frame drawn yet, so no targets";

  Draw();
  Click(0);
  EXPECT_EQ(pagination_.CurrentPage(), 1) << "previous is disabled on page 1";
  Click(5);
  EXPECT_EQ(pagination_.CurrentPage(), 1) << "an ellipsis is not clickable";
  Click(3);
  EXPECT_EQ(pagination_.CurrentPage(), 3);
  // No Draw since page 3 was chosen: slot 7 is still "next" of the first frame, but the step
  // counts from the current page, giving 4 rather than 2.
  Click(7);
  EXPECT_EQ(pagination_.CurrentPage(), 4) << "next";
  Draw();  // < 1 … 3 4 5 … 10 >
  Click(0);
  EXPECT_EQ(pagination_.CurrentPage(), 3) << "previous";
  Draw();
  Click(6);
  EXPECT_EQ(pagination_.CurrentPage(), 10);
  Draw();  // < 1 … 7 8 9 10 >
  Click(7);
  EXPECT_EQ(pagination_.CurrentPage(), 10) << "next is disabled on the last page";
  Click(3);
  EXPECT_EQ(pagination_.CurrentPage(), 7);

  // The stored page outlives a shrink, with next disabled.
  pagination_.SetTotalItems(25);
  Draw();  // < 1 2 3 >
  Click(4);
  EXPECT_EQ(pagination_.CurrentPage(), 7);
  Click(0);
  // 7 - 1 = 6 lies beyond the 3 pages left, so the setter cuts it to 3.
  EXPECT_EQ(pagination_.CurrentPage(), 3) << "previous goes through the clamping setter";
}

TEST_F(PaginationClicks, TheActivePageIsFilledWithTheAccent) {
  pagination_.SetBounds(gfx::Rect::FromXYWH(0, 0, 500, 40));
  // The page size stays at its default, which must be below 120 for page 2 to exist.
  pagination_.SetTotalItems(120);
  pagination_.SetCurrentPage(2);
  Draw();
  // Slot 2 is page 2: its corner area (away from the digit) is the accent.
  EXPECT_EQ(surface_->ReadPixel(36 * 2 + 6, 8), theme_.Data().Colors.Accent);
  // An inactive page paints no background, so the surface is still transparent there.
  EXPECT_EQ(surface_->ReadPixel(36 * 1 + 6, 8).Alpha(), 0);
}

}  // namespace
}  // namespace tirsane
