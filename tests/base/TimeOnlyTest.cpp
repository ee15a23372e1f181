/*
 * Checks a time of day held in ticks, from midnight up to the last tick before the next one.
 * Formatting, two parsers of differing strictness and arithmetic are covered; adding wraps around
 * midnight, while constructing a value outside the day throws.
 */
#include "base/TimeOnly.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "base/TimeSpan.h"

namespace base {
namespace {

TEST(TimeOnly, WritesHoursMinutesSecondsAndAFullFraction) {
  EXPECT_EQ(TimeOnly(22, 0).ToIsoString(), "22:00:00");
  EXPECT_EQ(TimeOnly(9, 30, 0, 500).ToIsoString(), "09:30:00.5000000");
  // The last tick of the day shows the full seven fraction digits, so a tick is 100 ns.
  EXPECT_EQ(TimeOnly(TimeOnly::TicksPerDay - 1).ToIsoString(), "23:59:59.9999999");
  EXPECT_EQ(TimeOnly(22, 0).ToString(), "22:00");
  EXPECT_EQ(TimeOnly(9, 5, 7).ToString("T"), "09:05:07");
  EXPECT_EQ(TimeOnly(21, 5).ToString("h:mm tt"), "9:05 PM");
}

TEST(TimeOnly, StrictAndLenientReaders) {
  struct Case {
    const char* text;
    std::optional<TimeOnly> strict;
    std::optional<TimeOnly> lenient;
  };
  const TimeOnly two(2, 0);
  // The strict reader wants two-digit hours, minutes and seconds; the lenient one also takes
  // single digits and missing seconds. Both allow one to seven fraction digits and refuse signs,
  // day parts, surrounding spaces and hour 24.
  const Case cases[] = {
      {"02:00:00", two, two},
      {"09:30:00.5", TimeOnly(9, 30, 0, 500), TimeOnly(9, 30, 0, 500)},
      {"09:30:00.5000000", TimeOnly(9, 30, 0, 500), TimeOnly(9, 30, 0, 500)},
      {"02:00", std::nullopt, two},
      {"2:00", std::nullopt, two},
      {"9:30", std::nullopt, TimeOnly(9, 30)},
      {"9:5:7", std::nullopt, TimeOnly(9, 5, 7)},
      {"24:00", std::nullopt, std::nullopt},
      {"24:00:00", std::nullopt, std::nullopt},
      {"1.02:00:00", std::nullopt, std::nullopt},
      {"-02:00:00", std::nullopt, std::nullopt},
      {"+02:00", std::nullopt, std::nullopt},
      {"02:00:00Z", std::nullopt, std::nullopt},
      {"02:00:00 ", std::nullopt, std::nullopt},
      {" 2:00", std::nullopt, std::nullopt},
      {"02:60:00", std::nullopt, std::nullopt},
      {"02:00:00.12345678", std::nullopt, std::nullopt},
      {"02:00:00.", std::nullopt, std::nullopt},
      {"123:00", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TimeOnly::TryParseStrict(c.text), c.strict) << c.text;
    EXPECT_EQ(TimeOnly::TryParseLenient(c.text), c.lenient) << c.text;
  }
}

TEST(TimeOnly, WrapsAroundMidnight) {
  // 23 + 2 = 25 hours wraps to 1; whole days, as in the three-day case below, change nothing.
  EXPECT_EQ(TimeOnly(23, 0).Add(TimeSpan::FromHours(2)), TimeOnly(1, 0));
  EXPECT_EQ(TimeOnly(1, 0).Add(-TimeSpan::FromHours(2)), TimeOnly(23, 0));
  EXPECT_EQ(TimeOnly(1, 0).Add(TimeSpan::FromDays(3)), TimeOnly(1, 0));
  // The start is later than the end, so the range runs across midnight. The end itself is outside:
  // 06:59 is in, 07:00 is not.
  EXPECT_TRUE(TimeOnly(23, 0).IsBetween(TimeOnly(22, 0), TimeOnly(7, 0)));
  EXPECT_TRUE(TimeOnly(6, 59).IsBetween(TimeOnly(22, 0), TimeOnly(7, 0)));
  EXPECT_FALSE(TimeOnly(7, 0).IsBetween(TimeOnly(22, 0), TimeOnly(7, 0)));
  EXPECT_FALSE(TimeOnly(12, 0).IsBetween(TimeOnly(22, 0), TimeOnly(7, 0)));
  EXPECT_THROW(TimeOnly(24, 0), ArgumentOutOfRangeException);
  EXPECT_THROW(TimeOnly::FromTimeSpan(TimeSpan::FromDays(1)), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace base
