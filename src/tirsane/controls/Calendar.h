#pragma once

#include <chrono>
#include <optional>

#include "base/Event.h"
#include "tirsane/gfx/Point.h"
#include "tirsane/gfx/Rect.h"
#include "tirsane/scene/Key.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

// A month grid for picking one day, with two zoomed-out views (the months of a year, a page of twelve
// years) reached by clicking the title. Proleptic Gregorian dates of years 1 to 9999, weeks starting on
// Sunday, month names of the invariant culture.
class Calendar : public UiElement {
 public:
  using Date = std::chrono::year_month_day;
  enum class ZoomLevel { Days = 0, Months = 1, Years = 2 };

  Calendar();

  // Day 1 of the month shown.
  Date DisplayMonth() const { return displayMonth_; }
  // Keeps only the year and month. A date outside years 1 to 9999 is an argument error.
  void SetDisplayMonth(Date value);
  const std::optional<Date>& SelectedDate() const { return selectedDate_; }
  // Only stores: no event, and the shown month stays.
  void SetSelectedDate(std::optional<Date> value) { Assign(selectedDate_, value); }
  // The day outlined as today: the machine's date at creation.
  Date Today() const { return today_; }
  void SetToday(Date value) { Assign(today_, value); }
  // The day the keys act on, drawn ringed; none until a picker walks the calendar by keys.
  const std::optional<Date>& HighlightedDate() const { return highlightedDate_; }
  // Highlights the day and shows its month's grid. A date outside years 1 to 9999 is an argument error.
  void SetHighlightedDate(Date value);
  // Left and Right move the highlight a day, Up and Down a week, PageUp and PageDown a month (to the
  // month's last day when it is shorter). False for any other key, and a move past the ends of the
  // calendar stays put.
  bool MoveHighlight(Key key);
  // Raised when the user clicks a day.
  base::Event<Date> SelectedDateChanged;
  ZoomLevel Zoom() const { return zoom_; }

  // Back (−1) or forward (+1) by a month, a year or ten years as the view shows. Years stay within
  // 1 .. 9998 in the zoomed-out views; the month grid stops at the ends of the calendar.
  void Page(int direction);

  // The Sunday on or before the first of the shown month: the first of the 42 cells.
  Date GridStart() const;
  // The first year of the years page: one before the decade that holds the shown year.
  int YearPageStart() const;
  gfx::Rect PreviousButtonRect() const;
  gfx::Rect NextButtonRect() const;
  gfx::Rect TitleRect() const;
  // The title as drawn: "February 2026", "2026" or "2019 – 2030".
  std::string TitleText() const;

  void OnDraw(gfx::Canvas& canvas) override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnClick() override;

 private:
  void DrawDays(gfx::Canvas& canvas);
  void DrawZoomCells(gfx::Canvas& canvas);

  Date displayMonth_;
  std::optional<Date> selectedDate_;
  std::optional<Date> highlightedDate_;
  Date today_;
  ZoomLevel zoom_ = ZoomLevel::Days;
  gfx::Point press_{};
};

}  // namespace tirsane
