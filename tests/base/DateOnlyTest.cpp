#include "base/DateOnly.h"

#include <gtest/gtest.h>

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
  const char* refused[] = {"2026-12-15T00:00:00", "2026-2-5", "2026-02-30", "0000-01-01",
                           "2026-12-15 ",         "",         "20261215",   "2026/12/15"};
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
  EXPECT_THROW(DateOnly().AddDays(-1), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace base
