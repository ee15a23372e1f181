/*
 * Checks a signed duration counted in ticks of 100 ns: its constant text form, the parser for that
 * form, and arithmetic that throws when a result does not fit. Most of the text cases are written
 * and then parsed back, so the two directions are held to each other.
 */
#include "base/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/Exceptions.h"

namespace base {
namespace {

TEST(TimeSpan, WritesTheConstantForm) {
  struct Case {
    TimeSpan span;
    const char* expected;
  };
  // The day part appears only when there is one, and the fraction is either absent or seven digits
  // long. The lowest value ends in 8 and the highest in 7, since the negative range is one tick
  // longer.
  const Case cases[] = {
      {TimeSpan::FromHours(1), "01:00:00"},
      {TimeSpan::FromDays(1.5), "1.12:00:00"},
      {TimeSpan::FromSeconds(1.5), "00:00:01.5000000"},
      {TimeSpan::FromDays(1) + TimeSpan::FromMilliseconds(500), "1.00:00:00.5000000"},
      {TimeSpan(1, 2, 3, 4), "1.02:03:04"},
      {-TimeSpan::FromMinutes(5), "-00:05:00"},
      {TimeSpan::FromDays(30), "30.00:00:00"},
      {TimeSpan::FromSeconds(90), "00:01:30"},
      {TimeSpan(1), "00:00:00.0000001"},
      {TimeSpan(), "00:00:00"},
      {TimeSpan::MaxValue(), "10675199.02:48:05.4775807"},
      {TimeSpan::MinValue(), "-10675199.02:48:05.4775808"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.span.ToString(), c.expected);
    EXPECT_EQ(c.span.ToString("c"), c.expected);
    EXPECT_EQ(TimeSpan::TryParse(c.expected), c.span) << c.expected;
  }
  EXPECT_THROW(TimeSpan(1).ToString("g"), FormatException);
}

TEST(TimeSpan, ReadsEveryConstantShapeAndRefusesTheRest) {
  struct Case {
    const char* text;
    TimeSpan expected;
  };
  // A bare number means days, while two fields joined by a colon mean hours and minutes. The day
  // part is set off by a dot.
  const Case accepted[] = {
      {"7", TimeSpan::FromDays(7)},
      {"02:30", TimeSpan(2, 30, 0)},
      {"1.02:30", TimeSpan(1, 2, 30, 0)},
      {"00:00:01.5", TimeSpan::FromSeconds(1.5)},
      {"1.00:00:00.1234567", TimeSpan::FromDays(1) + TimeSpan(1'234'567)},
      {"-1.02:03:04", -TimeSpan(1, 2, 3, 4)},
      {"-0", TimeSpan()},
      {"2:3:4", TimeSpan(2, 3, 4)},
  };
  for (const auto& c : accepted) EXPECT_EQ(TimeSpan::TryParse(c.text), c.expected) << c.text;

  // Hours stop at 23 and minutes at 59, with no carrying over. A day and a dot need at least hours
  // and minutes after them, so "1.02" fails. The row with 99999999 days is well formed but exceeds
  // the maximum of 10675199.
  const char* refused[] = {" 01:00",
                           "24:00:00",
                           "00:60:00",
                           "1.24:00:00",
                           "+01:00",
                           "01:00:00Z",
                           "",
                           "-",
                           "1.",
                           "1.02",
                           "01:00:",
                           "01:00:00.",
                           "00:00:00.12345678",
                           "99999999.00:00:00",
                           "1:2:3:4",
                           "01:00:00 ",
                           "--1",
                           "1.02:00:00.5.5"};
  for (const char* text : refused) EXPECT_EQ(TimeSpan::TryParse(text), std::nullopt) << text;
}

TEST(TimeSpan, ArithmeticRoundsToTicksAndRefusesOverflow) {
  EXPECT_EQ(TimeSpan::FromMinutes(5) * 1.5, TimeSpan(0, 7, 30));
  EXPECT_EQ(TimeSpan::FromHours(1) / 4.0, TimeSpan::FromMinutes(15));
  EXPECT_DOUBLE_EQ(TimeSpan::FromHours(3) / TimeSpan::FromHours(2), 1.5);
  EXPECT_EQ((-TimeSpan::FromMinutes(5)).Duration(), TimeSpan::FromMinutes(5));
  EXPECT_EQ(TimeSpan(1, 2, 3, 4).Hours(), 2);
  // Components carry the sign of the whole span, so the minutes are -3 and not 3.
  EXPECT_EQ((-TimeSpan(1, 2, 3, 4)).Minutes(), -3);
  EXPECT_DOUBLE_EQ(TimeSpan::FromDays(1.5).TotalHours(), 36);
  EXPECT_EQ(TimeSpan::FromChrono(std::chrono::milliseconds(1500)), TimeSpan::FromSeconds(1.5));

  EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), OverflowException);
  EXPECT_THROW(TimeSpan::MinValue() - TimeSpan(1), OverflowException);
  // The lowest value has no positive counterpart, being one tick further from zero than the
  // highest.
  EXPECT_THROW(-TimeSpan::MinValue(), OverflowException);
  EXPECT_THROW(TimeSpan::FromDays(1e300), OverflowException);
  // A value that is not a number is a bad argument, whereas an infinite or huge one counts as
  // overflow.
  EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), ArgumentException);
  EXPECT_THROW(TimeSpan::FromHours(1) * INFINITY, OverflowException);
}

}  // namespace
}  // namespace base
