#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "InputTestSupport.h"
#include "base/Exceptions.h"
#include "tirsane/controls/Calendar.h"

namespace tirsane {
namespace {

using namespace std::chrono;
using gfx::Rect;
using inputtest::SceneHarness;

// A 280 × 310 calendar at the origin: columns 40 wide, day rows (310 − 58) / 6 = 42 high from y 58,
// zoom cells 70 × 90 from y 40.
constexpr float kWidth = 280;
constexpr float kHeight = 310;

float DayX(int column) {
  return 20 + 40.0f * static_cast<float>(column);
}
float DayY(int row) {
  return 58 + 21 + 42.0f * static_cast<float>(row);
}

std::shared_ptr<Calendar> Make(SceneHarness& h, year_month_day month) {
  auto calendar = h.Add<Calendar>(Rect::FromXYWH(0, 0, kWidth, kHeight));
  calendar->SetDisplayMonth(month);
  calendar->SetToday(2026y / February / 11);
  h.Frame();
  return calendar;
}

TEST(CalendarTest, GridStartsOnTheSundayOnOrBeforeTheFirst) {
  struct Case {
    year_month_day month, start;
  };
  for (const Case& c :
       {Case{2026y / February / 1, 2026y / February / 1},  // a Sunday
        Case{2026y / March / 1, 2026y / March / 1}, Case{2026y / January / 1, 2025y / December / 28},
        Case{2024y / February / 1, 2024y / January / 28},
        Case{9999y / December / 1, 9999y / November / 28}}) {
    Calendar calendar;
    calendar.SetDisplayMonth(c.month);
    EXPECT_EQ(calendar.GridStart(), c.start) << int(c.month.year()) << "-" << unsigned(c.month.month());
  }
}

TEST(CalendarTest, DisplayMonthKeepsYearAndMonthOnly) {
  Calendar calendar;
  calendar.SetDisplayMonth(2026y / July / 19);
  EXPECT_EQ(calendar.DisplayMonth(), 2026y / July / 1);
  EXPECT_EQ(calendar.TitleText(), "July 2026");
  EXPECT_THROW(calendar.SetDisplayMonth(10000y / January / 1), base::ArgumentOutOfRangeException);
  EXPECT_THROW(calendar.SetDisplayMonth(0y / December / 1), base::ArgumentOutOfRangeException);
}

TEST(CalendarTest, ClickingADaySelectsItAndFollowsItsMonth) {
  SceneHarness h;
  auto calendar = Make(h, 2026y / February / 1);
  std::vector<year_month_day> raised;
  calendar->SelectedDateChanged.Subscribe([&](year_month_day d) { raised.push_back(d); });

  h.Click(DayX(3), DayY(1));  // Wednesday of the second week
  EXPECT_EQ(calendar->SelectedDate(), 2026y / February / 11);
  EXPECT_EQ(calendar->DisplayMonth(), 2026y / February / 1);

  h.Click(DayX(0), DayY(4));  // 1 March, greyed in February's grid
  EXPECT_EQ(calendar->SelectedDate(), 2026y / March / 1);
  EXPECT_EQ(calendar->DisplayMonth(), 2026y / March / 1);

  h.Click(DayX(3), 50);                    // above the grid: ignored
  h.Click(kWidth - 0.5f, kHeight - 0.5f);  // the last cell, clamped into column 6 and row 5
  EXPECT_EQ(calendar->SelectedDate(), 2026y / April / 11);
  EXPECT_EQ(raised,
            (std::vector<year_month_day>{2026y / February / 11, 2026y / March / 1, 2026y / April / 11}));

  calendar->SetSelectedDate(2026y / April / 1);  // from code: no event, the month stays
  EXPECT_EQ(raised.size(), 3u);
}

TEST(CalendarTest, TitleZoomsOutToMonthsThenYears) {
  SceneHarness h;
  auto calendar = Make(h, 2026y / February / 1);
  h.Click(140, 18);
  EXPECT_EQ(calendar->Zoom(), Calendar::ZoomLevel::Months);
  EXPECT_EQ(calendar->TitleText(), "2026");
  h.Click(140, 18);
  EXPECT_EQ(calendar->Zoom(), Calendar::ZoomLevel::Years);
  EXPECT_EQ(calendar->TitleText(), "2019 – 2030");
  h.Click(140, 18);
  EXPECT_EQ(calendar->Zoom(), Calendar::ZoomLevel::Years);

  h.Click(70 * 3 + 10, 40 + 90 + 10);  // cell 7 of the page: 2026
  EXPECT_EQ(calendar->Zoom(), Calendar::ZoomLevel::Months);
  h.Click(70 * 2 + 10, 40 + 90 * 2 + 10);  // cell 10: November
  EXPECT_EQ(calendar->Zoom(), Calendar::ZoomLevel::Days);
  EXPECT_EQ(calendar->DisplayMonth(), 2026y / November / 1);
  EXPECT_EQ(calendar->TitleText(), "November 2026");
}

TEST(CalendarTest, PagingByLevelAndAtTheEndsOfTheCalendar) {
  struct Case {
    year_month_day shown;
    int zoomClicks;
    int direction;
    year_month_day expected;
  };
  for (const Case& c :
       {Case{2026y / January / 1, 0, -1, 2025y / December / 1},
        Case{2026y / December / 1, 0, +1, 2027y / January / 1},
        Case{2026y / March / 1, 1, +1, 2027y / March / 1}, Case{2026y / March / 1, 2, -1, 2016y / March / 1},
        Case{9995y / May / 1, 2, +1, 9998y / May / 1}, Case{9998y / May / 1, 1, +1, 9998y / May / 1},
        Case{3y / May / 1, 2, -1, 1y / May / 1}, Case{9999y / December / 1, 0, +1, 9999y / December / 1},
        Case{1y / January / 1, 0, -1, 1y / January / 1}}) {
    SceneHarness h;
    auto calendar = Make(h, c.shown);
    for (int i = 0; i < c.zoomClicks; ++i) h.Click(140, 18);
    if (c.direction < 0) {
      h.Click(20, 18);
    } else {
      h.Click(kWidth - 20, 18);
    }
    EXPECT_EQ(calendar->DisplayMonth(), c.expected) << int(c.shown.year()) << " zoom " << c.zoomClicks;
  }
}

TEST(CalendarTest, CellsOutsideTheCalendarAreBlank) {
  SceneHarness h;
  auto calendar = Make(h, 1y / January / 1);  // 1 January 0001 was a Monday
  EXPECT_EQ(calendar->GridStart(), 0y / December / 31);
  int raised = 0;
  calendar->SelectedDateChanged.Subscribe([&](year_month_day) { ++raised; });
  h.Click(DayX(0), DayY(0));
  EXPECT_EQ(raised, 0);
  EXPECT_FALSE(calendar->SelectedDate());
  h.Click(DayX(1), DayY(0));
  EXPECT_EQ(calendar->SelectedDate(), 1y / January / 1);
}

}  // namespace
}  // namespace tirsane
