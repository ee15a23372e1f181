/*
 * Keeps a date as a single count of days, with 0001-01-01 as 0, and derives every other form from
 * it. Calendar fields come from std::chrono, while text is formatted from a DateTime at that day's
 * midnight.
 */
#include "base/DateOnly.h"

#include "base/DateTime.h"
#include "base/DateTimeFormat.h"
#include "base/Exceptions.h"
#include "base/IsoDateTimeText.h"
#include "base/TimeOnly.h"

namespace base {

DateOnly::DateOnly(int year, int month, int day)
    : dayNumber_(static_cast<int>(DateTime(year, month, day).Ticks() / DateTime::TicksPerDay)) {}

DateOnly DateOnly::FromDayNumber(int dayNumber) {
  if (dayNumber < 0 || dayNumber > MaxDayNumber)
    throw ArgumentOutOfRangeException("dayNumber",
                                      "Day number must be between 0 and DateOnly.MaxValue.DayNumber.");
  return DateOnly(dayNumber, 0);
}

DateOnly DateOnly::FromDateTime(const DateTime& value) {
  // Integer division drops the time of day, so 23:59 still gives the same day as 00:00.
  return DateOnly(static_cast<int>(value.Ticks() / DateTime::TicksPerDay), 0);
}

DateOnly DateOnly::FromYearMonthDay(const std::chrono::year_month_day& value) {
  return DateOnly(static_cast<int>(value.year()), static_cast<int>(static_cast<unsigned>(value.month())),
                  static_cast<int>(static_cast<unsigned>(value.day())));
}

// Each of the three field getters repeats the whole conversion; ToYearMonthDay gives all of them
// at once.
int DateOnly::Year() const {
  return static_cast<int>(ToYearMonthDay().year());
}

int DateOnly::Month() const {
  return static_cast<int>(static_cast<unsigned>(ToYearMonthDay().month()));
}

int DateOnly::Day() const {
  return static_cast<int>(static_cast<unsigned>(ToYearMonthDay().day()));
}

// For example, day number 719193 becomes system day 31, which is 1970-02-01.
std::chrono::year_month_day DateOnly::ToYearMonthDay() const {
  // 0001-01-01 is day -719162 of the system clock.
  return std::chrono::year_month_day(std::chrono::sys_days(std::chrono::days(dayNumber_ - 719'162)));
}

DateOnly DateOnly::AddDays(int days) const {
  // Added in 64 bits so the sum cannot wrap before the range check: 719162 + 2147483647 is
  // 2148202809, too large for an int, and is refused.
  const std::int64_t result = std::int64_t{dayNumber_} + days;
  if (result < 0 || result > MaxDayNumber)
    throw ArgumentOutOfRangeException("value", "The Add operation results in an out of range DateOnly.");
  return DateOnly(static_cast<int>(result), 0);
}

DateTime DateOnly::ToDateTime(const TimeOnly& time) const {
  return DateTime(std::int64_t{dayNumber_} * DateTime::TicksPerDay + time.Ticks());
}

std::string DateOnly::ToString() const {
  return ToString("d");
}

std::string DateOnly::ToString(std::string_view format) const {
  // The default is month first: day number 719162 gives 01/01/1970 here, but 1970-01-01 with "o".
  if (format.empty() || format == "d") return ToString("MM/dd/yyyy");
  if (format == "o" || format == "O") return ToIsoString();
  return FormatDateTime(DateTime(std::int64_t{dayNumber_} * DateTime::TicksPerDay), format);
}

std::string DateOnly::ToIsoString() const {
  return FormatDateTime(DateTime(std::int64_t{dayNumber_} * DateTime::TicksPerDay), "yyyy-MM-dd");
}

std::optional<DateOnly> DateOnly::TryParseIso(std::string_view text) {
  // Text such as "2024-1-05", with nine characters, is turned away before parsing.
  if (text.size() != 10) return std::nullopt;
  const std::optional<int> day = IsoDateTimeText::ParseDate(text);
  if (!day) return std::nullopt;
  // The parsed value is taken as a day number unchanged, so ParseDate must count from the same day
  // 0.
  return DateOnly(*day, 0);
}

}  // namespace base
