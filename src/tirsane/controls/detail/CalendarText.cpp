/*
 * Validates, formats and abbreviates calendar dates, with the formatting handed to PrintDate by
 * way of base::DateTime.
 */
#include "tirsane/controls/detail/CalendarText.h"

#include <array>

#include "base/DateTime.h"
#include "tirsane/controls/PrintDate.h"

namespace tirsane::inputs {

bool IsCalendarDate(const std::chrono::year_month_day& date) {
  // ok() alone rejects 30 February but accepts year 0 and negative years, so the year range is
  // tested as well.
  return date.ok() && int(date.year()) >= 1 && int(date.year()) <= 9999;
}

std::string FormatDate(const std::chrono::year_month_day& date, std::string_view pattern) {
  base::DateTime value(int(date.year()), static_cast<int>(unsigned(date.month())),
                       static_cast<int>(unsigned(date.day())));
  return PrintDate::FormatDateTime(value, pattern);
}

std::string_view AbbreviatedMonthName(unsigned month) {
  static constexpr std::array<std::string_view, 12> names = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // January is 1 but sits at index 0; 0 or 13 gives an empty view instead of reading outside the
  // array.
  return month >= 1 && month <= 12 ? names[month - 1] : std::string_view();
}

}  // namespace tirsane::inputs
