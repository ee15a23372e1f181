/*
 * Holds a time of day as one tick count and converts it to and from clock parts, spans and text.
 * The tick constructor is the range gate for spans, shifted times and parsed text, while the
 * constructor taking parts checks its own arguments. The two public parsers share one routine and
 * differ in how many digits it demands.
 */
#include "base/TimeOnly.h"

#include <cstdio>

#include "base/DateTime.h"
#include "base/DateTimeFormat.h"
#include "base/Exceptions.h"
#include "base/TextScanner.h"
#include "base/TimeSpan.h"

namespace base {
namespace {

// Hours, minutes, seconds and a fraction: two digits per part and seconds required when `least` is 2
// (the strict form), one or two digits and seconds optional when it is 1.
std::optional<TimeOnly> Parse(std::string_view text, int least) {
  TextScanner scan(text);
  int hour = 0, minute = 0, second = 0;
  std::int64_t fraction = 0;
  if (!scan.Number(least, 2, hour) || !scan.Take(':') || !scan.Number(least, 2, minute)) return std::nullopt;
  const bool strict = least == 2;
  if (scan.Take(':')) {
    if (!scan.Number(least, 2, second)) return std::nullopt;
    if (scan.Take('.') && !scan.Fraction(7, fraction)) return std::nullopt;
  } else if (strict) {
    return std::nullopt;
  }
  if (!scan.AtEnd() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  // "9:30" gives (9 * 60 + 30) * 60 = 34,200 seconds, or 342,000,000,000 ticks.
  return TimeOnly(((hour * 60LL + minute) * 60 + second) * TimeSpan::TicksPerSecond + fraction);
}

}  // namespace

TimeOnly::TimeOnly(std::int64_t ticks) : ticks_(ticks) {
  if (ticks < 0 || ticks >= TicksPerDay)
    throw ArgumentOutOfRangeException("ticks", "Ticks must be between 0 and TimeOnly.MaxValue.Ticks.");
}

TimeOnly::TimeOnly(int hour, int minute, int second, int millisecond) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999)
    throw ArgumentOutOfRangeException(
        {}, "Hour, Minute, and Second parameters describe an un-representable DateTime.");
  ticks_ = ((hour * 60LL + minute) * 60 + second) * TimeSpan::TicksPerSecond +
           millisecond * TimeSpan::TicksPerMillisecond;
}

TimeOnly TimeOnly::FromTimeSpan(const TimeSpan& span) {
  return TimeOnly(span.Ticks());
}

TimeSpan TimeOnly::ToTimeSpan() const {
  return TimeSpan(ticks_);
}

TimeOnly TimeOnly::Add(const TimeSpan& span) const {
  // The remainder keeps the sign of a negative span, so a day is added before the last wrap: 01:00
  // plus -2 hours is 1 - 2 + 24 = 23:00. Reducing the span first keeps the sum from overflowing.
  const std::int64_t wrapped = (ticks_ + span.Ticks() % TicksPerDay + TicksPerDay) % TicksPerDay;
  return TimeOnly(wrapped);
}

bool TimeOnly::IsBetween(const TimeOnly& start, const TimeOnly& end) const {
  // Equal bounds take this branch and contain nothing. With 22:00 to 02:00 the other one applies:
  // 23:00 and 01:00 are inside, 02:00 is not.
  if (start <= end) return start <= *this && *this < end;
  return *this >= start || *this < end;
}

std::string TimeOnly::ToString() const {
  return ToString("t");
}

std::string TimeOnly::ToString(std::string_view format) const {
  if (format.empty() || format == "t") return ToString("HH:mm");
  if (format == "T") return ToString("HH:mm:ss");
  if (format == "o" || format == "O") {
    char buffer[40];
    // The sub-second ticks are padded to seven digits: 5 ms is 50,000 ticks and prints as
    // .0050000.
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d.%07lld", Hour(), Minute(), Second(),
                  static_cast<long long>(ticks_ % TimeSpan::TicksPerSecond));
    return buffer;
  }
  // The "HH:mm" and "HH:mm:ss" calls above end here, since they match no short name.
  return FormatDateTime(DateTime(ticks_), format);
}

std::string TimeOnly::ToIsoString() const {
  // Ticks are never negative and stay below a day, so the span's text has neither sign nor day
  // part.
  return TimeSpan(ticks_).ToString();
}

std::optional<TimeOnly> TimeOnly::TryParseStrict(std::string_view text) {
  return Parse(text, 2);
}

std::optional<TimeOnly> TimeOnly::TryParseLenient(std::string_view text) {
  // Three characters is the shortest form that can pass, such as "9:5".
  if (text.size() < 3 || text.size() > 96) return std::nullopt;
  return Parse(text, 1);
}

}  // namespace base
