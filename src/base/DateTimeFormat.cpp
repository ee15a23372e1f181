/*
 * Expands a custom pattern from left to right, one run of equal characters at a time: the letter
 * selects the field and the run length its width or name form. Quotes and backslashes take text
 * out of that scheme and move the position themselves.
 */
#include "base/DateTimeFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace base {
namespace {

constexpr std::array<std::string_view, 12> kMonths = {"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
// Sunday comes first because the weekday is used directly as the index.
constexpr std::array<std::string_view, 7> kDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};

}  // namespace

std::string FormatDateTime(const DateTime& time, std::string_view pattern) {
  std::string out;
  size_t i = 0;
  while (i < pattern.size()) {
    char c = pattern[i];
    size_t n = 1;
    while (i + n < pattern.size() && pattern[i + n] == c) ++n;
    switch (c) {
      case 'd':
        if (n <= 2) {
          // The run length is the minimum width: day 5 is "5" for "d" and "05" for "dd".
          out += fmt::format("{:0{}}", time.Day(), n);
        } else {
          // 0001-01-01 was a Monday.
          auto day = kDays[static_cast<size_t>((time.Ticks() / DateTime::TicksPerDay + 1) % 7)];
          // Three letters give the short name, four or more the full one.
          out += n == 3 ? day.substr(0, 3) : day;
        }
        break;
      case 'M':
        if (n <= 2) {
          out += fmt::format("{:0{}}", time.Month(), n);
        } else {
          auto month = kMonths[static_cast<size_t>(time.Month() - 1)];
          out += n == 3 ? month.substr(0, 3) : month;
        }
        break;
      case 'y':
        // Up to two letters print the year within its century, so 2026 gives "26" for "yy"; longer
        // runs pad the whole year.
        out += n <= 2 ? fmt::format("{:0{}}", time.Year() % 100, n) : fmt::format("{:0{}}", time.Year(), n);
        break;
      case 'h':
        // Hours 0 and 12 both show as 12. Runs longer than two print like two.
        out += fmt::format("{:0{}}", time.Hour() % 12 == 0 ? 12 : time.Hour() % 12, std::min<size_t>(n, 2));
        break;
      case 'H':
        out += fmt::format("{:0{}}", time.Hour(), std::min<size_t>(n, 2));
        break;
      case 'm':
        out += fmt::format("{:0{}}", time.Minute(), std::min<size_t>(n, 2));
        break;
      case 's':
        out += fmt::format("{:0{}}", time.Second(), std::min<size_t>(n, 2));
        break;
      case 't':
        out += std::string_view(time.Hour() < 12 ? "AM" : "PM").substr(0, n == 1 ? 1 : 2);
        break;
      case '\'':
      case '"': {
        // A quote without a partner runs to the end of the pattern. The jump past the closing
        // quote replaces the usual step by n, which would count adjacent quotes as one run.
        size_t end = pattern.find(c, i + 1);
        if (end == std::string_view::npos) end = pattern.size();
        out += pattern.substr(i + 1, end - i - 1);
        i = end + 1;
        continue;
      }
      case '\\':
        // A backslash at the very end adds nothing.
        if (i + 1 < pattern.size()) out += pattern[i + 1];
        i += 2;
        continue;
      default:
        // Separators and letters without a case, such as the "T" in ISO patterns, are copied as
        // they stand.
        out.append(n, c);
        break;
    }
    i += n;
  }
  return out;
}

}  // namespace base
