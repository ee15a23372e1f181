#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "base/TimeSpan.h"

namespace base {

// An instant together with the offset from universal time at which it was observed: the clock time
// in 100-nanosecond ticks and the offset in whole minutes (at most 14 hours either way). Two values
// are equal and ordered by the instant alone: 10:00:00+02:00 equals 08:00:00+00:00.
class DateTimeOffset {
 public:
  static constexpr int MaxOffsetMinutes = 14 * 60;

  // 0001-01-01T00:00:00+00:00.
  constexpr DateTimeOffset() = default;
  // Clock ticks at an offset. An offset beyond 14 hours, or a clock or universal time outside the
  // calendar, throws ArgumentOutOfRangeException.
  DateTimeOffset(std::int64_t clockTicks, int offsetMinutes);
  DateTimeOffset(int year, int month, int day, int hour, int minute, int second, TimeSpan offset);
  // A date-time's clock at an offset; the offset must be whole minutes.
  DateTimeOffset(const base::DateTime& clock, TimeSpan offset);
  // A universal date-time at +00:00; a local or unspecified one at the machine's offset at that time.
  explicit DateTimeOffset(const base::DateTime& value);

  static DateTimeOffset UtcNow();
  // Now at the machine's offset.
  static DateTimeOffset Now();
  static DateTimeOffset FromSystemClock(std::chrono::system_clock::time_point time);
  static DateTimeOffset FromUnixTimeMilliseconds(std::int64_t milliseconds);
  static DateTimeOffset FromUnixTimeSeconds(std::int64_t seconds);

  // The clock as observed at the offset.
  std::int64_t Ticks() const { return clockTicks_; }
  std::int64_t UtcTicks() const { return clockTicks_ - offsetMinutes_ * 60 * TimeSpan::TicksPerSecond; }
  int OffsetMinutes() const { return offsetMinutes_; }
  TimeSpan Offset() const { return TimeSpan(offsetMinutes_ * TimeSpan::TicksPerMinute); }
  // The clock as a date-time of unspecified kind.
  base::DateTime DateTime() const { return base::DateTime(clockTicks_); }
  base::DateTime UtcDateTime() const { return base::DateTime(UtcTicks(), DateTimeKind::Utc); }
  base::DateTime LocalDateTime() const { return UtcDateTime().ToLocalTime(); }
  int Year() const { return DateTime().Year(); }
  int Month() const { return DateTime().Month(); }
  int Day() const { return DateTime().Day(); }
  int Hour() const { return DateTime().Hour(); }
  int Minute() const { return DateTime().Minute(); }
  int Second() const { return DateTime().Second(); }
  std::chrono::system_clock::time_point ToSystemClock() const;
  std::int64_t ToUnixTimeMilliseconds() const;
  std::int64_t ToUnixTimeSeconds() const;

  // The same instant at another offset.
  DateTimeOffset ToOffset(TimeSpan offset) const;
  DateTimeOffset ToUniversalTime() const { return ToOffset(TimeSpan()); }
  // The same instant at the machine's offset then.
  DateTimeOffset ToLocalTime() const;
  // The same offset, the clock moved; beyond the calendar throws ArgumentOutOfRangeException.
  DateTimeOffset Add(TimeSpan span) const;
  DateTimeOffset AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
  DateTimeOffset AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
  DateTimeOffset AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
  DateTimeOffset AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
  DateTimeOffset operator+(TimeSpan span) const { return Add(span); }
  DateTimeOffset operator-(TimeSpan span) const { return Add(-span); }
  TimeSpan operator-(const DateTimeOffset& other) const { return TimeSpan(UtcTicks() - other.UtcTicks()); }
  // The same instant and the same offset.
  bool EqualsExact(const DateTimeOffset& other) const {
    return clockTicks_ == other.clockTicks_ && offsetMinutes_ == other.offsetMinutes_;
  }

  // The invariant general form "MM/dd/yyyy HH:mm:ss +02:00".
  std::string ToString() const;
  // "u" ("2026-12-15 19:28:24Z", the instant in universal time), "o"/"O" (round trip) or a custom
  // date and time pattern applied to the clock ("dd MMM HH:mm", "yyyy-MM-dd HH:mm:ss", "HH:mm").
  std::string ToString(std::string_view format) const;
  // "yyyy-MM-ddTHH:mm:ss", a point and the fraction without trailing zeros only when it is not zero,
  // then "+hh:mm" / "-hh:mm"; a zero offset is "+00:00".
  std::string ToIsoString() const;
  // The ISO forms of IsoDateTimeText: "Z" is offset zero, no offset the machine's offset at that clock
  // time, a date alone midnight. Nothing when the text does not parse or lies outside the calendar.
  // With `offsetHoursAlone` an offset may also be hours alone ("+02").
  static std::optional<DateTimeOffset> TryParseIso(std::string_view text, bool offsetHoursAlone = false);

  bool operator==(const DateTimeOffset& other) const { return UtcTicks() == other.UtcTicks(); }
  auto operator<=>(const DateTimeOffset& other) const { return UtcTicks() <=> other.UtcTicks(); }

 private:
  std::int64_t clockTicks_ = 0;
  int offsetMinutes_ = 0;
};

}  // namespace base
