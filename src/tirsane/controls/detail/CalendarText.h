#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace tirsane::inputs {

// True for dates of years 1 to 9999 that exist.
bool IsCalendarDate(const std::chrono::year_month_day& date);
// The date in a date pattern ("MMMM yyyy", "ddd, MMM d, yyyy") with the invariant culture's names.
std::string FormatDate(const std::chrono::year_month_day& date, std::string_view pattern);
// "Jan" .. "Dec".
std::string_view AbbreviatedMonthName(unsigned month);

}  // namespace tirsane::inputs
