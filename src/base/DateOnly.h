#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/DayOfWeek.h"

namespace base {

class DateTime;
class TimeOnly;

// A calendar date without a time or zone, from 0001-01-01 to 9999-12-31, counted in days.
class DateOnly {
 public:
  // 0001-01-01.
  constexpr DateOnly() = default;
  // A date that does not exist throws ArgumentOutOfRangeException.
  DateOnly(int year, int month, int day);
  // Days since 0001-01-01; outside 0..3652058 throws ArgumentOutOfRangeException.
  static DateOnly FromDayNumber(int dayNumber);
  // The date of a date-time, whatever its kind.
  static DateOnly FromDateTime(const DateTime& value);
  static DateOnly FromYearMonthDay(const std::chrono::year_month_day& value);

  int DayNumber() const { return dayNumber_; }
  int Year() const;
  int Month() const;
  int Day() const;
  base::DayOfWeek DayOfWeek() const { return static_cast<base::DayOfWeek>((dayNumber_ + 1) % 7); }
  std::chrono::year_month_day ToYearMonthDay() const;
  // Beyond the calendar throws ArgumentOutOfRangeException.
  DateOnly AddDays(int days) const;
  // The date at a time of day, kind unspecified.
  DateTime ToDateTime(const TimeOnly& time) const;

  // The invariant short date "MM/dd/yyyy".
  std::string ToString() const;
  // "d" (short date), "o"/"O" (yyyy-MM-dd) or a custom date pattern ("dd MMM yyyy").
  std::string ToString(std::string_view format) const;
  // "yyyy-MM-dd".
  std::string ToIsoString() const;
  // Exactly "yyyy-MM-dd" naming a real date; nothing otherwise.
  static std::optional<DateOnly> TryParseIso(std::string_view text);

  constexpr bool operator==(const DateOnly&) const = default;
  constexpr auto operator<=>(const DateOnly&) const = default;

  static constexpr int MaxDayNumber = 3'652'058;  // 9999-12-31

 private:
  constexpr explicit DateOnly(int dayNumber, int) : dayNumber_(dayNumber) {}

  int dayNumber_ = 0;
};

}  // namespace base
