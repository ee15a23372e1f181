#include "base/IsoDateTimeText.h"

#include <chrono>

#include "base/DateTime.h"
#include "base/TextScanner.h"

namespace base {

std::optional<IsoDateTimeText> IsoDateTimeText::Parse(std::string_view text, bool offsetHoursAlone) {
  // Longer texts are refused before any work, as the system's reader does.
  if (text.size() > 42) return std::nullopt;
  TextScanner scan(text);
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  std::int64_t fraction = 0;
  if (!scan.Digits(4, year) || !scan.Take('-') || !scan.Digits(2, month) || !scan.Take('-') ||
      !scan.Digits(2, day))
    return std::nullopt;
  const std::chrono::year_month_day ymd{std::chrono::year(year),
                                        std::chrono::month(static_cast<unsigned>(month)),
                                        std::chrono::day(static_cast<unsigned>(day))};
  if (year < 1 || !ymd.ok()) return std::nullopt;
  IsoDateTimeText parsed;
  parsed.ClockTicks = DateTime(year, month, day).Ticks();
  if (scan.AtEnd()) return parsed;

  if (!scan.Take('T') || !scan.Digits(2, hour) || !scan.Take(':') || !scan.Digits(2, minute))
    return std::nullopt;
  if (scan.Take(':')) {
    if (!scan.Digits(2, second)) return std::nullopt;
    // At most sixteen digits of fraction: a seventeenth is left unread, so the text fails.
    if (scan.Take('.') && !scan.Fraction(16, fraction)) return std::nullopt;
  }
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  parsed.ClockTicks += ((hour * 60 + minute) * 60 + second) * DateTime::TicksPerSecond + fraction;

  if (scan.AtEnd()) return parsed;
  if (scan.Take('Z')) {
    parsed.Suffix = Zone::Utc;
    return scan.AtEnd() ? std::optional(parsed) : std::nullopt;
  }
  const char sign = scan.Peek();
  int offsetHours = 0, offsetMinutes = 0;
  if (!(scan.Take('+') || scan.Take('-')) || !scan.Digits(2, offsetHours)) return std::nullopt;
  const bool hoursAlone = offsetHoursAlone && scan.AtEnd();
  if (!hoursAlone && (!scan.Take(':') || !scan.Digits(2, offsetMinutes) || !scan.AtEnd()))
    return std::nullopt;
  if (offsetMinutes > 59 || offsetHours * 60 + offsetMinutes > 14 * 60) return std::nullopt;
  parsed.Suffix = Zone::Offset;
  parsed.OffsetMinutes = (offsetHours * 60 + offsetMinutes) * (sign == '-' ? -1 : 1);
  return parsed;
}

}  // namespace base
