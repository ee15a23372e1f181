/*
 * Checks a calendar date without a time: its strict ten-character text form, its day numbers, its
 * arithmetic and its conversions to and from a date with time. Reading reports bad text as an
 * empty optional, whereas construction and arithmetic throw when the result is no valid day.
 */
#include "base/DateOnly.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "base/DateTime.h"
#include "base/Exceptions.h"
#include "base/TimeOnly.h"

namespace base {
namespace {

TEST(DateOnly, ReadsAndWritesExactlyTenCharacters) {
  const DateOnly day(2026, 12, 15);
  EXPECT_EQ(day.ToIsoString(), "2026-12-15");
  EXPECT_EQ(DateOnly::TryParseIso("2026-12-15"), day);
  EXPECT_EQ(DateOnly().ToIsoString(), "0001-01-01");
  EXPECT_EQ(DateOnly::FromDayNumber(DateOnly::MaxDayNumber).ToIsoString(), "9999-12-31");
  // Refused for a time part, missing leading zeros, a day February lacks, year 0, a trailing
  // space, no text, no separators and wrong separators.
  const char* refused[] = {"2026-12-15T00:00:00", "2026-2-5", "2026-02-30", "0000-01-01",
                           "2026-12-15 ",         "",         "20261215",   "2026/12/15"};
  for (const char* text : refused) EXPECT_EQ(DateOnly::TryParseIso(text), std::nullopt) << text;
}

// The day a text names is counted from its fields: every day of the years around the leap rules' turns
// and a spread of the rest read back as themselves, and no day past a month's end reads at all.
TEST(DateOnly, ReadsEveryDayAsTheDayItNames) {
  const int turns[] = {1, 1900, 2000, 2100, 2400, 9996};
  for (int dayNumber = 0; dayNumber <= DateOnly::MaxDayNumber; ++dayNumber) {
    const DateOnly day = DateOnly::FromDayNumber(dayNumber);
    const int year = day.Year();
    const bool nearTurn = std::any_of(std::begin(turns), std::end(turns),
                                      [&](int turn) { return year >= turn - 4 && year <= turn + 4; });
    // Keeps each day within four years of a turn, such as 1896 to 1904 around 1900, and elsewhere
    // every 101st day.
    if (!nearTurn && dayNumber % 101 != 0) continue;
    ASSERT_EQ(DateOnly::TryParseIso(day.ToIsoString()), day) << day.ToIsoString();
  }
  EXPECT_EQ(DateOnly::TryParseIso("2000-02-29"), DateOnly(2000, 2, 29));
  // 1900 and 2100 are divisible by 100 but not by 400, so they have no 29 February, unlike 2000.
  // The slash in the last text is the character just before '0' in ASCII, which a one-sided digit
  // check would let through.
  const char* refused[] = {"2023-02-29", "1900-02-29", "2100-02-29", "2026-04-31", "2026-13-01",
                           "2026-00-10", "2026-01-00", "2026-01-32", "2026-1a-01", "2026-01-0/"};
  for (const char* text : refused) EXPECT_EQ(DateOnly::TryParseIso(text), std::nullopt) << text;
}

TEST(DateOnly, CountsDaysAndPrintsInvariantForms) {
  const DateOnly day(2024, 2, 28);
  EXPECT_EQ(day.AddDays(1), DateOnly(2024, 2, 29));
  EXPECT_EQ(day.AddDays(2), DateOnly(2024, 3, 1));
  EXPECT_LT(day, day.AddDays(1));
  EXPECT_EQ(DateOnly(2026, 12, 15).DayOfWeek(), DayOfWeek::Tuesday);
  EXPECT_EQ(DateOnly().DayOfWeek(), DayOfWeek::Monday);
  EXPECT_EQ(day.ToString(), "02/28/2024");
  EXPECT_EQ(day.ToString("dd MMM yyyy"), "28 Feb 2024");
  EXPECT_EQ(DateOnly::FromDateTime(DateTime(2024, 2, 28, 23, 59, 0)), day);
  EXPECT_EQ(day.ToDateTime(TimeOnly(8, 30)), DateTime(2024, 2, 28, 8, 30, 0));
  EXPECT_THROW(DateOnly(2023, 2, 29), ArgumentOutOfRangeException);
  // The default value is day 0, the earliest there is.
  EXPECT_THROW(DateOnly().AddDays(-1), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace base
