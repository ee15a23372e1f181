#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {

class TimeSpan;

// A time of day without a date or zone: 100-nanosecond ticks since midnight, below one day.
class TimeOnly {
 public:
  static constexpr std::int64_t TicksPerDay = 864'000'000'000;

  // Midnight.
  constexpr TimeOnly() = default;
  // Ticks outside 0..TicksPerDay-1 throw ArgumentOutOfRangeException.
  explicit TimeOnly(std::int64_t ticks);
  // Hours 0-23, minutes and seconds 0-59, milliseconds 0-999; others throw ArgumentOutOfRangeException.
  TimeOnly(int hour, int minute, int second = 0, int millisecond = 0);
  // The time of day that a span reaches from midnight; a span outside one day throws
  // ArgumentOutOfRangeException.
  static TimeOnly FromTimeSpan(const TimeSpan& span);

  std::int64_t Ticks() const { return ticks_; }
  int Hour() const { return static_cast<int>(ticks_ / 36'000'000'000); }
  int Minute() const { return static_cast<int>(ticks_ / 600'000'000 % 60); }
  int Second() const { return static_cast<int>(ticks_ / 10'000'000 % 60); }
  int Millisecond() const { return static_cast<int>(ticks_ / 10'000 % 1000); }
  TimeSpan ToTimeSpan() const;
  // Wraps around midnight.
  TimeOnly Add(const TimeSpan& span) const;
  // Whether the time lies in [start, end), wrapping past midnight when end is before start.
  bool IsBetween(const TimeOnly& start, const TimeOnly& end) const;

  // The invariant short time "HH:mm" ("t").
  std::string ToString() const;
  // "t" (HH:mm), "T" (HH:mm:ss), "o"/"O" (HH:mm:ss.fffffff) or a custom time pattern.
  std::string ToString(std::string_view format) const;
  // "hh:mm:ss", then "." and all seven fraction digits when there is a fraction.
  std::string ToIsoString() const;
  // Exactly the form ToIsoString writes, the fraction of one to seven digits.
  static std::optional<TimeOnly> TryParseStrict(std::string_view text);
  // Hours and minutes of one or two digits each, optional seconds likewise, then an optional fraction
  // of one to seven digits ("9:30", "02:00", "2:00:05.5"); the whole text, at most 96 characters.
  static std::optional<TimeOnly> TryParseLenient(std::string_view text);

  constexpr bool operator==(const TimeOnly&) const = default;
  constexpr auto operator<=>(const TimeOnly&) const = default;

 private:
  std::int64_t ticks_ = 0;
};

}  // namespace base
