#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {

// A signed length of time in 100-nanosecond ticks, free of any calendar: a day is always 24 hours.
class TimeSpan {
 public:
  static constexpr std::int64_t TicksPerMillisecond = 10'000;
  static constexpr std::int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
  static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
  // Whole units; a result beyond the tick range throws OverflowException.
  TimeSpan(int hours, int minutes, int seconds);
  TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

  static constexpr TimeSpan Zero() { return TimeSpan(); }
  static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
  static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }
  // Fractional amounts are rounded to the nearest tick; NaN is an ArgumentException, a result beyond
  // the tick range an OverflowException.
  static TimeSpan FromDays(double days);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMilliseconds(double milliseconds);
  static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
  template <class Rep, class Period>
  static TimeSpan FromChrono(std::chrono::duration<Rep, Period> value) {
    return TimeSpan(std::chrono::duration_cast<Ticks_>(value).count());
  }

  constexpr std::int64_t Ticks() const { return ticks_; }
  // The parts of the constant form, each carrying the span's sign.
  int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
  int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }
  double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
  double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }
  std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>> ToChrono() const {
    return Ticks_(ticks_);
  }

  // The absolute length; MinValue has none and throws OverflowException.
  TimeSpan Duration() const;
  // Overflowing results throw OverflowException.
  TimeSpan operator-() const;
  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  // Scaled to the nearest tick; NaN is an ArgumentException, an overflow an OverflowException.
  TimeSpan operator*(double factor) const;
  TimeSpan operator/(double divisor) const;
  double operator/(TimeSpan other) const { return static_cast<double>(ticks_) / other.ticks_; }

  constexpr bool operator==(const TimeSpan&) const = default;
  constexpr auto operator<=>(const TimeSpan&) const = default;

  // The constant form "[-][d.]hh:mm:ss[.fffffff]": days only when there are whole days, all seven
  // fraction digits only when there is a fraction.
  std::string ToString() const;
  // "c" (also "t", "T" and empty) is the constant form; anything else is a FormatException.
  std::string ToString(std::string_view format) const;
  // An optional "-", then days alone, hh:mm, d.hh:mm, hh:mm:ss or d.hh:mm:ss, the last two with an
  // optional fraction of one to seven digits; hours 0-23, minutes and seconds 0-59, one or two digits
  // each. Nothing when the text is in no such shape or out of range.
  static std::optional<TimeSpan> TryParse(std::string_view text);

 private:
  using Ticks_ = std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;
  static TimeSpan FromUnits(double amount, std::int64_t ticksPerUnit);

  std::int64_t ticks_ = 0;
};

}  // namespace base
