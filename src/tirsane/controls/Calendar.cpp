/*
 * A calendar with three views: the days of a month, the months of a year and a page of twelve
 * years. displayMonth_ says what is shown and zoom_ says what paging, clicks and drawing mean.
 * OnPointerDown stores the position that OnClick later tests, so it has to run first. Clicking a
 * day selects it and raises SelectedDateChanged, while the keyboard highlight moves on its own
 * without touching the selection.
 */
#include "tirsane/controls/Calendar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/Exceptions.h"
#include "base/LocalToday.h"
#include "base/NumberFormat.h"
#include "tirsane/controls/detail/CalendarText.h"
#include "tirsane/controls/detail/InputVisuals.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/icons/IconRenderer.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

using namespace std::chrono;

namespace {

// Tops of the day grid and of the zoomed-out cells, measured from the control's top. OnClick and
// the drawing methods both use them, so a cell is hit where it is drawn.
constexpr float kGridTop = 58;
constexpr float kZoomTop = 40;
constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;
// The zoomed-out views keep a year that still has a following one to page to.
constexpr int kLastPagedYear = 9998;

// floor(offset / size) clamped to 0 .. last, whatever the size (a zero-wide control divides by zero).
int CellIndex(float offset, float size, int last) {
  // Offset 65 in cells of 30 gives 2; an offset of 210, the right edge of seven such cells, gives
  // 7 and is held to 6.
  return std::clamp(base::ClampToInteger<int>(std::floor(offset / size)), 0, last);
}

}  // namespace

Calendar::Calendar() : today_(base::LocalToday()) {
  displayMonth_ = today_.year() / today_.month() / 1;
}

void Calendar::SetDisplayMonth(Date value) {
  CheckDrawThread();
  // The day is dropped, so 17 March becomes 1 March. Other methods rely on displayMonth_ being a
  // first: changing its month or year then always gives a real date.
  Date first = value.year() / value.month() / 1;
  if (!inputs::IsCalendarDate(first)) {
    throw base::ArgumentOutOfRangeException("value", "Show a month of the years 1 to 9999.");
  }
  displayMonth_ = first;
}

void Calendar::SetHighlightedDate(Date value) {
  CheckDrawThread();
  // Goes first because it throws for a month outside the calendar, leaving highlight and zoom as
  // they were.
  SetDisplayMonth(value);
  highlightedDate_ = value;
  zoom_ = ZoomLevel::Days;
}

bool Calendar::MoveHighlight(Key key) {
  CheckDrawThread();
  // Without a highlight the first key already steps, from the selection or else from today.
  const Date from = highlightedDate_.value_or(selectedDate_.value_or(today_));
  Date to = from;
  switch (key) {
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down: {
      const int step = key == Key::Left ? -1 : key == Key::Right ? 1 : key == Key::Up ? -7 : 7;
      // Counting in sys_days carries over month and year ends: 31 January plus 1 is 1 February.
      to = Date{sys_days{from} + days{step}};
      break;
    }
    case Key::PageUp:
    case Key::PageDown: {
      // A year_month has no day, so adding a month cannot land on a missing date, and December
      // moves on to January of the next year.
      const year_month month = year_month{from.year(), from.month()} + months{key == Key::PageUp ? -1 : 1};
      // Jan 31 a month on is the last of February, not a day of March.
      to = month / std::min(from.day(), (month / last).day());
      break;
    }
    default:
      return false;
  }
  // A step past either end leaves the highlight in place, yet the key still counts as handled.
  if (inputs::IsCalendarDate(to)) SetHighlightedDate(to);
  return true;
}

Calendar::Date Calendar::GridStart() const {
  const sys_days first{displayMonth_};
  // c_encoding is 0 for Sunday to 6 for Saturday, so this steps back to the Sunday on or before
  // the first. 1 May 2024 is a Wednesday, 3, and the grid starts on 28 April.
  return Date{first - days{weekday{first}.c_encoding()}};
}

int Calendar::YearPageStart() const {
  const int y = int(displayMonth_.year());
  // The page is a decade with one year on either side: 2024 gives 2019, and twelve cells reach
  // 2030. Near the start it can fall below year 1: year 5 gives -1.
  return y - y % 10 - 1;
}

gfx::Rect Calendar::PreviousButtonRect() const {
  return gfx::Rect::FromXYWH(Bounds().Left + 8, Bounds().Top + 6, 24, 24);
}

gfx::Rect Calendar::NextButtonRect() const {
  return gfx::Rect::FromXYWH(Bounds().Right - 32, Bounds().Top + 6, 24, 24);
}

gfx::Rect Calendar::TitleRect() const {
  // Keeps 4 px clear of both buttons.
  return gfx::Rect::FromLTRB(PreviousButtonRect().Right + 4, Bounds().Top, NextButtonRect().Left - 4,
                             Bounds().Top + 36);
}

std::string Calendar::TitleText() const {
  switch (zoom_) {
    case ZoomLevel::Days:
      return inputs::FormatDate(displayMonth_, "MMMM yyyy");
    case ZoomLevel::Months:
      return std::to_string(int(displayMonth_.year()));
    case ZoomLevel::Years:
      break;
  }
  // At the ends of the calendar the page reaches past them; the title names only real years.
  const int first = std::max(YearPageStart(), kFirstYear);
  // For year 5 the page runs from -1 to 10 and the title reads 1 – 10.
  const int last = std::min(YearPageStart() + 11, kLastYear);
  return std::to_string(first) + " – " + std::to_string(last);
}

void Calendar::Page(int direction) {
  CheckDrawThread();
  // Only the sign counts, and zero pages forward.
  const int step = direction < 0 ? -1 : 1;
  const int y = int(displayMonth_.year());
  switch (zoom_) {
    case ZoomLevel::Days: {
      const Date next = (year_month{displayMonth_.year(), displayMonth_.month()} + months{step}) / 1;
      // Nothing before January of year 1 or after December 9999.
      if (inputs::IsCalendarDate(next)) displayMonth_ = next;
      break;
    }
    case ZoomLevel::Months:
      // At the ends the clamp stops the year instead of refusing the step; the month is kept for
      // the return to the day view.
      displayMonth_ = year{std::clamp(y + step, kFirstYear, kLastPagedYear)} / displayMonth_.month() / 1;
      break;
    case ZoomLevel::Years:
      // Ten years keep the last digit, so the page moves by exactly one decade: 2024 to 2034 takes
      // its start from 2019 to 2029.
      displayMonth_ = year{std::clamp(y + 10 * step, kFirstYear, kLastPagedYear)} / displayMonth_.month() / 1;
      break;
  }
}

void Calendar::OnPointerDown(const PointerEvent& e) {
  press_ = e.Position;
}

void Calendar::OnClick() {
  const float x = press_.X;
  const float y = press_.Y;
  // Each click on the title zooms out one level, and at Years it stays there.
  if (TitleRect().Contains(x, y)) {
    if (zoom_ == ZoomLevel::Days) {
      zoom_ = ZoomLevel::Months;
    } else {
      zoom_ = ZoomLevel::Years;
    }
    return;
  }
  if (PreviousButtonRect().Contains(x, y)) {
    Page(-1);
    return;
  }
  if (NextButtonRect().Contains(x, y)) {
    Page(+1);
    return;
  }

  const gfx::Rect& b = Bounds();
  if (zoom_ == ZoomLevel::Days) {
    const float top = b.Top + kGridTop;
    // The strip between header and grid, weekday names included, does not select anything.
    if (y < top) return;
    const int column = CellIndex(x - b.Left, b.Width() / 7, 6);
    const int row = CellIndex(y - top, (b.Bottom - top) / 6, 5);
    // Cells count row by row from GridStart: row 2, column 3 is 17 days on, which from 28 April is
    // 15 May.
    const Date date{sys_days{GridStart()} + days{7 * row + column}};
    // The grids of January 0001 and December 9999 run past the calendar; those cells are blank.
    if (!inputs::IsCalendarDate(date)) return;
    selectedDate_ = date;
    if (date.year() != displayMonth_.year() || date.month() != displayMonth_.month()) {
      // Clicking a greyed day of a neighbouring month brings that month into view.
      displayMonth_ = date.year() / date.month() / 1;
    }
    // Raised last, so handlers find the selection and month already updated. Clicking the selected
    // day again raises it too.
    SelectedDateChanged.Invoke(date);
    return;
  }

  const float top = b.Top + kZoomTop;
  if (y < top) return;
  const int column = CellIndex(x - b.Left, b.Width() / 4, 3);
  const int row = CellIndex(y - top, (b.Bottom - top) / 3, 2);
  const int index = column + 4 * row;
  if (zoom_ == ZoomLevel::Months) {
    // Cells start at 0 and months at 1: column 1, row 2 is index 9, October. Picking one zooms
    // back in to its days.
    displayMonth_ = displayMonth_.year() / month{static_cast<unsigned>(index + 1)} / 1;
    zoom_ = ZoomLevel::Days;
  } else {
    // The clamp also covers cells drawn blank: a page starting at -1 turns its first cell into
    // year 1.
    const int picked = std::clamp(YearPageStart() + index, kFirstYear, kLastPagedYear);
    displayMonth_ = year{picked} / displayMonth_.month() / 1;
    zoom_ = ZoomLevel::Months;
  }
}

void Calendar::OnDraw(gfx::Canvas& canvas) {
  const auto& theme = *Theme::Current();
  const ColorTokens& c = theme.Colors;
  const bool enabled = IsEffectivelyEnabled();
  const gfx::Rect& b = Bounds();

  inputs::DrawCentredTextAt(canvas, TitleText(), b.MidX(), b.Top + 18, theme.Typography.Font(14),
                            enabled ? c.Text : c.TextDisabled);
  const gfx::Color chevron = enabled ? c.TextMuted : c.TextDisabled;
  IconRenderer::Draw(canvas, IconGlyph::ChevronLeft, PreviousButtonRect(), chevron, 1.6f);
  IconRenderer::Draw(canvas, IconGlyph::ChevronRight, NextButtonRect(), chevron, 1.6f);

  if (zoom_ == ZoomLevel::Days) {
    DrawDays(canvas);
  } else {
    DrawZoomCells(canvas);
  }
}

void Calendar::DrawDays(gfx::Canvas& canvas) {
  const auto& theme = *Theme::Current();
  const ColorTokens& c = theme.Colors;
  const bool enabled = IsEffectivelyEnabled();
  const gfx::Rect& b = Bounds();
  const float columnWidth = b.Width() / 7;
  const float top = b.Top + kGridTop;
  const float rowHeight = (b.Bottom - top) / 6;

  static constexpr const char* kWeekdays[] = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
  const gfx::Font weekdayFont = theme.Typography.Font(10.5f);
  for (int i = 0; i < 7; ++i) {
    inputs::DrawCentredTextAt(canvas, kWeekdays[i], b.Left + (static_cast<float>(i) + 0.5f) * columnWidth,
                              b.Top + 47, weekdayFont, enabled ? c.TextMuted : c.TextDisabled);
  }

  const gfx::Font dayFont = theme.Typography.Font(12.5f);
  // Half the smaller cell side less a 2 px margin, and zero for cells too small to hold a circle.
  const float radius = std::max(0.0f, std::min(columnWidth, rowHeight) / 2 - 2);
  const sys_days start{GridStart()};
  gfx::Paint paint = gfx::FillPaint(gfx::Colors::Black);  // coloured at each use
  // Six weeks suffice for any month: 31 days starting on a Saturday fill 6 + 31 = 37 cells.
  for (int i = 0; i < 42; ++i) {
    const Date date{start + days{i}};
    if (!inputs::IsCalendarDate(date)) continue;
    const float cx = b.Left + (static_cast<float>(i % 7) + 0.5f) * columnWidth;
    const float cy = top + (static_cast<float>(i / 7) + 0.5f) * rowHeight;
    const bool inMonth = date.year() == displayMonth_.year() && date.month() == displayMonth_.month();
    gfx::Color text = inMonth ? c.Text : c.TextDisabled;
    // The selection is tested before today, so a selected today gets the filled circle and no
    // accent ring.
    if (selectedDate_ && *selectedDate_ == date) {
      paint.Style = gfx::PaintStyle::Fill;
      paint.Color = enabled ? c.Accent : c.AccentDisabled;
      canvas.DrawCircle(cx, cy, radius, paint);
      text = c.TextOnAccent;
    } else if (date == today_) {
      paint.Style = gfx::PaintStyle::Stroke;
      paint.StrokeWidth = 1.5f;
      paint.Color = enabled ? c.Accent : c.AccentDisabled;
      canvas.DrawCircle(cx, cy, radius, paint);
    }
    if (highlightedDate_ && *highlightedDate_ == date) {
      // Ringed in the text colour, so it reads apart from today's accent ring and on the selection.
      paint.Style = gfx::PaintStyle::Stroke;
      paint.StrokeWidth = 2;
      paint.Color = enabled ? c.Text : c.TextDisabled;
      // Centred 1 px outside the day circle and 2 wide, the ring covers exactly the margin left
      // around it.
      canvas.DrawCircle(cx, cy, radius + 1, paint);
    }
    // Comes after the other choices so that it also overrides the on-accent text of a selected
    // day.
    if (!enabled) text = c.TextDisabled;
    inputs::DrawCentredTextAt(canvas, std::to_string(unsigned(date.day())), cx, cy, dayFont, text);
  }
}

void Calendar::DrawZoomCells(gfx::Canvas& canvas) {
  const auto& theme = *Theme::Current();
  const ColorTokens& c = theme.Colors;
  const bool enabled = IsEffectivelyEnabled();
  const gfx::Rect& b = Bounds();
  const float columnWidth = b.Width() / 4;
  const float top = b.Top + kZoomTop;
  const float rowHeight = (b.Bottom - top) / 3;
  const float radius = theme.CornerRadius.Small;
  const gfx::Font font = theme.Typography.Font(12.5f);
  const int shownYear = int(displayMonth_.year());
  const int pageStart = YearPageStart();

  gfx::Paint paint = gfx::FillPaint(gfx::Colors::Black);  // coloured at each use
  for (int i = 0; i < 12; ++i) {
    const gfx::Rect cell =
        gfx::Rect::FromXYWH(b.Left + static_cast<float>(i % 4) * columnWidth,
                            top + static_cast<float>(i / 4) * rowHeight, columnWidth, rowHeight);
    std::string label;
    bool shown = false;
    bool holdsToday = false;
    gfx::Color text = c.Text;
    if (zoom_ == ZoomLevel::Months) {
      label = inputs::AbbreviatedMonthName(static_cast<unsigned>(i + 1));
      shown = unsigned(displayMonth_.month()) == static_cast<unsigned>(i + 1);
      // The year is compared as well, or today's month would be outlined in every year.
      holdsToday =
          today_.year() == displayMonth_.year() && unsigned(today_.month()) == static_cast<unsigned>(i + 1);
    } else {
      const int y = pageStart + i;
      // Skipping leaves the cell blank and the other years in their places, which OnClick's index
      // relies on.
      if (y < kFirstYear || y > kLastYear) continue;
      label = std::to_string(y);
      shown = y == shownYear;
      holdsToday = int(today_.year()) == y;
      // The first and last cells belong to the neighbouring decades, such as 2019 and 2030 around
      // the 2020s.
      if (i == 0 || i == 11) text = c.TextDisabled;
    }
    const gfx::Rect highlight = cell.Inflate(-4, -4);
    if (shown) {
      paint.Style = gfx::PaintStyle::Fill;
      paint.Color = enabled ? c.Accent : c.AccentDisabled;
      canvas.DrawRoundRect(highlight, radius, radius, paint);
      text = c.TextOnAccent;
    } else if (holdsToday) {
      paint.Style = gfx::PaintStyle::Stroke;
      paint.StrokeWidth = 1.5f;
      paint.Color = enabled ? c.Accent : c.AccentDisabled;
      canvas.DrawRoundRect(highlight, radius, radius, paint);
    }
    if (!enabled) text = c.TextDisabled;
    inputs::DrawCentredTextAt(canvas, label, cell.MidX(), cell.MidY(), font, text);
  }
}

}  // namespace tirsane
