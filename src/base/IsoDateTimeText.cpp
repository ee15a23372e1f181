/*
 * Reads a date and time from left to right into clock ticks and a zone suffix. Parse leaves the
 * first ten characters to ParseDate, which ignores whatever follows them, then scans the rest and
 * insists on reaching its end. The offset is recorded beside the ticks and never applied to them.
 */
#include "base/IsoDateTimeText.h"

#include <cstddef>

#include "base/DateTime.h"
#include "base/TextScanner.h"

namespace base {

std::optional<int> IsoDateTimeText::ParseDate(std::string_view text) {
  // A fixed shape, so each field is read where it stands.
  if (text.size() < 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto twoDigits = [&](std::size_t i, unsigned& value) {
    // Unsigned subtraction wraps for characters below '0', so the single "<= 9" test refuses those
    // on both sides of the digits.
    const unsigned tens = static_cast<unsigned char>(text[i]) - unsigned{'0'};
    const unsigned ones = static_cast<unsigned char>(text[i + 1]) - unsigned{'0'};
    value = tens * 10 + ones;
    return tens <= 9 && ones <= 9;
  };
  unsigned century = 0, yearOfCentury = 0, month = 0, day = 0;
  if (!twoDigits(0, century) || !twoDigits(2, yearOfCentury) || !twoDigits(5, month) || !twoDigits(8, day))
    return std::nullopt;
  const unsigned year = century * 100 + yearOfCentury;
  const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
  constexpr unsigned char kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is tested before it indexes kDays. Year 0000 is refused, which also keeps "year - 1"
  // below from wrapping.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > kDays[month] + (month == 2 && leap ? 1u : 0u))
    return std::nullopt;
  // Days since 0000-03-01, in years that start in March so that a leap day comes last; then since
  // 0001-01-01.
  const unsigned y = month <= 2 ? year - 1 : year;
  const unsigned shifted = month <= 2 ? month + 9 : month - 3;
  // (153 * shifted + 2) / 5 is the number of days before the month, counted from March: 0, 31, 61
  // and so on. For 0001-01-01, y is 0 and shifted is 10, giving 306, and taking off 306 leaves day
  // 0.
  const unsigned dayOfYear = (153 * shifted + 2) / 5 + day - 1;
  const unsigned days = y * 365 + y / 4 - y / 100 + y / 400 + dayOfYear;
  return static_cast<int>(days) - 306;
}

std::optional<IsoDateTimeText> IsoDateTimeText::Parse(std::string_view text, bool offsetHoursAlone) {
  // Longer texts are refused before any work, as the system's reader does.
  if (text.size() > 42) return std::nullopt;
  const std::optional<int> date = ParseDate(text);
  if (!date) return std::nullopt;
  IsoDateTimeText parsed;
  parsed.ClockTicks = std::int64_t{*date} * DateTime::TicksPerDay;
  TextScanner scan(text.substr(10));
  int hour = 0, minute = 0, second = 0;
  std::int64_t fraction = 0;
  // A date alone is midnight with no zone.
  if (scan.AtEnd()) return parsed;

  if (!scan.Take('T') || !scan.Digits(2, hour) || !scan.Take(':') || !scan.Digits(2, minute))
    return std::nullopt;
  if (scan.Take(':')) {
    if (!scan.Digits(2, second)) return std::nullopt;
    // At most sixteen digits of fraction: a seventeenth is left unread, so the text fails.
    if (scan.Take('.') && !scan.Fraction(16, fraction)) return std::nullopt;
  }
  // Neither "24:00" nor a leap second's "60" is accepted.
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  parsed.ClockTicks += ((hour * 60 + minute) * 60 + second) * DateTime::TicksPerSecond + fraction;

  if (scan.AtEnd()) return parsed;
  if (scan.Take('Z')) {
    parsed.Suffix = Zone::Utc;
    return scan.AtEnd() ? std::optional(parsed) : std::nullopt;
  }
  // Peeked before Take moves past it, as the sign is needed once the digits are read.
  const char sign = scan.Peek();
  int offsetHours = 0, offsetMinutes = 0;
  if (!(scan.Take('+') || scan.Take('-')) || !scan.Digits(2, offsetHours)) return std::nullopt;
  const bool hoursAlone = offsetHoursAlone && scan.AtEnd();
  if (!hoursAlone && (!scan.Take(':') || !scan.Digits(2, offsetMinutes) || !scan.AtEnd()))
    return std::nullopt;
  // The minutes need their own test, or "+13:60" would pass as 14 hours.
  if (offsetMinutes > 59 || offsetHours * 60 + offsetMinutes > 14 * 60) return std::nullopt;
  parsed.Suffix = Zone::Offset;
  // The sign covers hours and minutes together: "-05:30" gives -330.
  parsed.OffsetMinutes = (offsetHours * 60 + offsetMinutes) * (sign == '-' ? -1 : 1);
  return parsed;
}

}  // namespace base
