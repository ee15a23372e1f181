/*
 * Checks a point in time that carries its own offset from UTC: comparison, ISO text in both
 * directions, formatting, clock conversions and range limits. Equality looks at the instant alone,
 * so tests that care about the offset compare the written text or use the exact comparison. One
 * test fixes the machine's time zone, because text without an offset depends on it.
 */
#include "base/DateTimeOffset.h"

#include <gtest/gtest.h>

#include "ScopedTimeZone.h"
#include "base/Exceptions.h"

namespace base {
namespace {

const TimeSpan Zero;
const TimeSpan PlusTwo = TimeSpan::FromHours(2);

TEST(DateTimeOffset, ComparesByTheInstantAlone) {
  const DateTimeOffset berlin(2024, 5, 1, 10, 0, 0, PlusTwo);
  const DateTimeOffset utc(2024, 5, 1, 8, 0, 0, Zero);
  EXPECT_EQ(berlin, utc);
  EXPECT_FALSE(berlin.EqualsExact(utc));
  // 09:59 at +02:00 is 07:59 UTC, one minute before 08:00, although its clock reading is the later
  // one.
  EXPECT_LT(DateTimeOffset(2024, 5, 1, 9, 59, 0, PlusTwo), utc);
  EXPECT_EQ(berlin.ToUniversalTime().ToIsoString(), "2024-05-01T08:00:00+00:00");
  EXPECT_EQ(utc.ToOffset(TimeSpan::FromHours(-5)).ToIsoString(), "2024-05-01T03:00:00-05:00");
  EXPECT_EQ(berlin - DateTimeOffset(2024, 5, 1, 7, 30, 0, Zero), TimeSpan::FromMinutes(30));
  // A day and a half is 36 hours, from 1 May 10:00 to 2 May 22:00, and the offset stays as it was.
  EXPECT_EQ(berlin.AddDays(1.5).ToIsoString(), "2024-05-02T22:00:00+02:00");
  EXPECT_EQ(DateTimeOffset(), DateTimeOffset(0, 0));
}

TEST(DateTimeOffset, WritesTheIsoFormWithItsOwnOffset) {
  struct Case {
    DateTimeOffset value;
    const char* expected;
  };
  const DateTimeOffset mayDay(2024, 5, 1, 8, 30, 0, Zero);
  // The fraction is written only as far as its last non-zero digit and left out when zero. One
  // tick is 100 nanoseconds, hence the seventh decimal in the last row.
  const Case cases[] = {
      {DateTimeOffset(2026, 12, 15, 19, 28, 24, Zero) + TimeSpan::FromSeconds(0.5),
       "2026-12-15T19:28:24.5+00:00"},
      {mayDay, "2024-05-01T08:30:00+00:00"},
      {(mayDay + TimeSpan::FromSeconds(0.25)).ToOffset(PlusTwo), "2024-05-01T10:30:00.25+02:00"},
      {DateTimeOffset(2024, 5, 1, 8, 30, 0, -TimeSpan(9, 30, 0)), "2024-05-01T08:30:00-09:30"},
      {DateTimeOffset(), "0001-01-01T00:00:00+00:00"},
      {DateTimeOffset(mayDay.Ticks() + 1, 0), "2024-05-01T08:30:00.0000001+00:00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.value.ToIsoString(), c.expected);
    const auto back = DateTimeOffset::TryParseIso(c.expected);
    ASSERT_TRUE(back) << c.expected;
    // Plain equality would accept a value read back with the wrong offset.
    EXPECT_TRUE(back->EqualsExact(c.value)) << c.expected;
  }
}

TEST(DateTimeOffset, ReadsZuluOffsetsAndRefusesWhatIsNotIso) {
  const auto zulu = DateTimeOffset::TryParseIso("2024-05-01T08:30:00Z");
  ASSERT_TRUE(zulu);
  EXPECT_EQ(zulu->ToIsoString(), "2024-05-01T08:30:00+00:00");
  EXPECT_EQ(DateTimeOffset::TryParseIso("2024-03-05T07:08:09.5Z")->ToIsoString(),
            "2024-03-05T07:08:09.5+00:00");
  // Digits past the seventh are cut off, not rounded: rounding would end in 8 here.
  EXPECT_EQ(DateTimeOffset::TryParseIso("2024-05-01T10:00:00.123456789+02:00")->ToIsoString(),
            "2024-05-01T10:00:00.1234567+02:00");

  // Besides faults of form, this covers hour 24, an offset beyond 14 hours, and two texts whose
  // fields are valid but whose UTC instant falls before year 1 or after year 9999.
  const char* refused[] = {"",
                           "2024-05-01 08:30:00Z",
                           "2024-05-01t08:30:00Z",
                           "2024-5-01T08:30:00Z",
                           "2024-02-30T08:30:00Z",
                           "2024-05-01T24:00:00Z",
                           "2024-05-01T08:30:00+15:00",
                           "2024-05-01T08:30:00+02",
                           "2024-05-01T08:30:00Zx",
                           "0001-01-01T00:00:00+01:00",
                           "9999-12-31T23:59:59-01:00",
                           "0000-01-01T00:00:00Z"};
  for (const char* text : refused) EXPECT_EQ(DateTimeOffset::TryParseIso(text), std::nullopt) << text;
}

TEST(DateTimeOffset, TextWithoutAnOffsetTakesTheMachineOffsetOfThatDay) {
  // Berlin is at +01:00 in winter and +02:00 in summer, so the January and May texts show that the
  // offset is looked up for the date in the text, not for today.
  ScopedTimeZone berlin("Europe/Berlin");
  EXPECT_EQ(DateTimeOffset::TryParseIso("2024-05-01T10:30:00")->ToIsoString(), "2024-05-01T10:30:00+02:00");
  EXPECT_EQ(DateTimeOffset::TryParseIso("2024-01-15T10:30:00")->ToIsoString(), "2024-01-15T10:30:00+01:00");
  EXPECT_EQ(DateTimeOffset::TryParseIso("2024-05-01")->ToIsoString(), "2024-05-01T00:00:00+02:00");
  EXPECT_EQ(DateTimeOffset(2024, 5, 1, 8, 0, 0, Zero).ToLocalTime().ToIsoString(),
            "2024-05-01T10:00:00+02:00");
  EXPECT_EQ(DateTimeOffset(DateTime(2024, 1, 15, 8, 0, 0, DateTimeKind::Local)).OffsetMinutes(), 60);
}

TEST(DateTimeOffset, PrintsTheInvariantForms) {
  const DateTimeOffset value = DateTimeOffset(2026, 12, 15, 21, 28, 24, PlusTwo) + TimeSpan::FromSeconds(0.5);
  EXPECT_EQ(value.ToString(), "12/15/2026 21:28:24 +02:00");
  // This form converts to UTC first, 21:28:24 at +02:00 becoming 19:28:24, and drops the half
  // second; the next one keeps the offset and writes all seven decimals.
  EXPECT_EQ(value.ToString("u"), "2026-12-15 19:28:24Z");
  EXPECT_EQ(value.ToString("o"), "2026-12-15T21:28:24.5000000+02:00");
  EXPECT_EQ(value.ToString("dd MMM HH:mm"), "15 Dec 21:28");
  EXPECT_EQ(value.ToString("yyyy-MM-dd HH:mm:ss"), "2026-12-15 21:28:24");
  EXPECT_EQ(value.ToString("HH:mm"), "21:28");
  EXPECT_EQ(DateTimeOffset(2024, 5, 1, 8, 0, 0, -TimeSpan(3, 30, 0)).ToString(),
            "05/01/2024 08:00:00 -03:30");
}

TEST(DateTimeOffset, ConvertsToAndFromTheSystemClock) {
  // The added ticks make 0.1234567 seconds, so a conversion that went through microseconds would
  // lose the last digit.
  const DateTimeOffset value = DateTimeOffset(2024, 5, 1, 10, 30, 0, PlusTwo) + TimeSpan(1'234'567);
  EXPECT_EQ(DateTimeOffset::FromSystemClock(value.ToSystemClock()), value);
  EXPECT_EQ(DateTimeOffset::FromUnixTimeSeconds(0).ToIsoString(), "1970-01-01T00:00:00+00:00");
  EXPECT_EQ(DateTimeOffset(1969, 12, 31, 23, 59, 59, Zero).AddSeconds(0.5).ToUnixTimeMilliseconds(), -500);
  // Half a second before the epoch is -500 milliseconds, and whole seconds round down to -1 where
  // integer division would give 0.
  EXPECT_EQ(DateTimeOffset(1969, 12, 31, 23, 59, 59, Zero).AddSeconds(0.5).ToUnixTimeSeconds(), -1);
  const auto now = DateTimeOffset::UtcNow();
  EXPECT_EQ(now.OffsetMinutes(), 0);
  EXPECT_GT(now.Year(), 2000);
}

TEST(DateTimeOffset, RefusesOffsetsAndInstantsOutsideItsRange) {
  EXPECT_THROW(DateTimeOffset(0, 15 * 60), ArgumentOutOfRangeException);
  // Midnight on the first day at +01:00 would be 23:00 UTC on the day before, which is out of
  // range although the offset is fine.
  EXPECT_THROW(DateTimeOffset(0, 60), ArgumentOutOfRangeException);
  // Offsets are whole minutes, so half a minute is a bad argument, not one out of range.
  EXPECT_THROW(DateTimeOffset(DateTime(2024, 1, 1), TimeSpan::FromSeconds(30)), ArgumentException);
  EXPECT_THROW(DateTimeOffset().Add(-TimeSpan(1)), ArgumentOutOfRangeException);
  EXPECT_THROW(DateTimeOffset().Add(TimeSpan::MaxValue()), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace base
