/*
 * Checks DateTime as a tick count paired with a kind: how it is built and bounded, written and
 * read as text, compared, and moved between universal and local time. Many expectations are a base
 * tick count plus a few ticks, so a misplaced fraction shows up as a wrong count. Adding 5'000'000
 * ticks prints as ".5", which makes ten million ticks a second. Local expectations use the value's
 * own offset or convert back to universal time, so they do not depend on the zone the machine is
 * set to.
 */
#include "base/DateTime.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "base/Exceptions.h"

namespace base {
namespace {

// The sign is taken off first, because dividing a negative number would put a minus on both parts.
// For -150 the magnitude is 150, giving 150 / 60 = 2 and 150 % 60 = 30, so "-02:30". Zero counts
// as positive and gives "+00:00".
std::string OffsetText(int minutes) {
  char buffer[32];
  const int magnitude = minutes < 0 ? -minutes : minutes;
  std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", minutes < 0 ? '-' : '+', magnitude / 60,
                magnitude % 60);
  return buffer;
}

TEST(DateTime, WritesTheIsoFormWithTrimmedFractionAndZoneSuffix) {
  const std::int64_t base = DateTime(2024, 5, 1, 8, 30, 0).Ticks();
  struct Case {
    std::int64_t ticks;
    DateTimeKind kind;
    std::string expected;
  };
  // Trailing zeros of the seven-digit fraction go, leading ones stay: 1'200'000 ticks is .1200000
  // and prints ".12", while 1 tick prints ".0000001". A zero fraction drops the point too.
  // Unspecified values get no zone suffix.
  const Case cases[] = {
      {base, DateTimeKind::Utc, "2024-05-01T08:30:00Z"},
      {base + 5'000'000, DateTimeKind::Utc, "2024-05-01T08:30:00.5Z"},
      {base + 1'234'567, DateTimeKind::Utc, "2024-05-01T08:30:00.1234567Z"},
      {base + 1'200'000, DateTimeKind::Unspecified, "2024-05-01T08:30:00.12"},
      {base + 1, DateTimeKind::Unspecified, "2024-05-01T08:30:00.0000001"},
      {0, DateTimeKind::Unspecified, "0001-01-01T00:00:00"},
      {DateTime::MaxTicks, DateTimeKind::Utc, "9999-12-31T23:59:59.9999999Z"},
  };
  for (const auto& c : cases) EXPECT_EQ(DateTime(c.ticks, c.kind).ToIsoString(), c.expected);

  // Local values carry the machine's offset at that moment.
  const DateTime local(base, DateTimeKind::Local);
  // The offset is asked of this very value, since a zone with summer time has different offsets
  // through the year.
  EXPECT_EQ(local.ToIsoString(), "2024-05-01T08:30:00" + OffsetText(local.LocalOffsetMinutes()));
}

TEST(DateTime, ReadsDatesTimesFractionsAndZones) {
  struct Case {
    std::string text;
    DateTime expected;
    DateTimeKind kind;
  };
  const std::int64_t base = DateTime(2024, 5, 1, 8, 30, 0).Ticks();
  const Case cases[] = {
      {"2024-05-01", DateTime(2024, 5, 1), DateTimeKind::Unspecified},
      {"2024-05-01T08:30", DateTime(base), DateTimeKind::Unspecified},
      {"2024-05-01T08:30:00", DateTime(base), DateTimeKind::Unspecified},
      {"2024-05-01T08:30:00.5Z", DateTime(base + 5'000'000), DateTimeKind::Utc},
      // Digits past the seventh are dropped, not rounded.
      {"2024-05-01T08:30:00.123456789Z", DateTime(base + 1'234'567), DateTimeKind::Utc},
      {"2024-05-01T08:30:00.1234567890123456Z", DateTime(base + 1'234'567), DateTimeKind::Utc},
      {"2024-02-29T00:00:00Z", DateTime(2024, 2, 29), DateTimeKind::Utc},
  };
  for (const auto& c : cases) {
    // The result is empty when the text is refused, so the assertion must come before the
    // dereferences below.
    const auto parsed = DateTime::TryParseIso(c.text);
    ASSERT_TRUE(parsed) << c.text;
    // Ticks and kind are compared separately, because DateTime equality ignores the kind and would
    // let a wrong one pass.
    EXPECT_EQ(parsed->Ticks(), c.expected.Ticks()) << c.text;
    EXPECT_EQ(parsed->Kind(), c.kind) << c.text;
  }

  // An offset names an instant, which becomes the machine's local time.
  const auto shifted = DateTime::TryParseIso("2024-05-01T10:30:00+02:00");
  ASSERT_TRUE(shifted);
  EXPECT_EQ(shifted->Kind(), DateTimeKind::Local);
  // 10:30 at two hours ahead is 08:30 universal, which is base. The next check goes the other way:
  // 06:00 at 2:30 behind is also 08:30.
  EXPECT_EQ(shifted->ToUniversalTime().Ticks(), base);
  EXPECT_EQ(DateTime::TryParseIso("2024-05-01T06:00:00-02:30")->ToUniversalTime().Ticks(), base);
}

TEST(DateTime, RefusesTextOutsideTheForm) {
  // Rows worth knowing: a zone needs a time before it ("2024-05-01Z"), and a fraction may have 16
  // digits, as accepted above, but not 17. "0001-01-01T00:00:00+01:00" is well formed, yet its
  // instant would lie an hour before tick 0.
  for (const char* text : {"",
                           "2024",
                           "2024-5-01",
                           "2024-05-1",
                           "2024-02-30",
                           "2023-02-29",
                           "0000-01-01",
                           "2024-13-01",
                           "2024-05-01T",
                           "2024-05-01T8:30",
                           "2024-05-01T24:00",
                           "2024-05-01T08:60",
                           "2024-05-01T08:30:60",
                           "2024-05-01 08:30:00",
                           "2024-05-01T08:30:00.",
                           "2024-05-01T08:30:00Zjunk",
                           "2024-05-01T08:30:00+0200",
                           "2024-05-01T08:30:00+15:00",
                           "2024-05-01T08:30:00+02:60",
                           "2024-05-01Z",
                           "0001-01-01T00:00:00+01:00",
                           " 2024-05-01",
                           "2024-05-01T08:30:00.12345678901234567Z",
                           "2024-05-01T08:30:00.12345678901234567",
                           "2024-05-01T08:30:00.1234567890123456789012345Z"})
    EXPECT_FALSE(DateTime::TryParseIso(text)) << text;
}

TEST(DateTime, ComparesByInstantCountAlone) {
  const DateTime utc(2024, 5, 1, 8, 30, 0, DateTimeKind::Utc);
  const DateTime local(2024, 5, 1, 8, 30, 0, DateTimeKind::Local);
  // The same clock reading under two kinds is equal, even where the machine's offset makes them
  // different instants.
  EXPECT_EQ(utc, local);
  EXPECT_NE(utc, DateTime(utc.Ticks() + 1, DateTimeKind::Utc));
  EXPECT_LT(utc, DateTime(utc.Ticks() + 1));
  EXPECT_EQ(DateTime(), DateTime(0));
}

TEST(DateTime, ShowsTheInvariantGeneralFormAndRefusesImpossibleValues) {
  EXPECT_EQ(DateTime(2024, 5, 1, 8, 30, 5).ToString(), "05/01/2024 08:30:05");
  EXPECT_EQ(DateTime().ToString(), "01/01/0001 00:00:00");
  // 2023 is no leap year and hours end at 23. The two tick checks sit one step outside the
  // accepted range, 0 to MaxTicks.
  EXPECT_THROW(DateTime(2023, 2, 29), ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime(2024, 1, 1, 24), ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime(-1), ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), ArgumentOutOfRangeException);
  // The fields all differ, so an accessor returning its neighbour's value is caught.
  const DateTime value(2024, 12, 31, 23, 59, 58);
  EXPECT_EQ(value.Year(), 2024);
  EXPECT_EQ(value.Month(), 12);
  EXPECT_EQ(value.Day(), 31);
  EXPECT_EQ(value.Hour(), 23);
  EXPECT_EQ(value.Minute(), 59);
  EXPECT_EQ(value.Second(), 58);
}

TEST(DateTime, ConvertsBetweenUniversalAndLocalThroughTheMachinesZone) {
  const DateTime utc(2024, 1, 15, 12, 0, 0, DateTimeKind::Utc);
  const DateTime local = utc.ToLocalTime();
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  // Widening the minutes first keeps the whole product in 64 bits: 120 minutes is 7,200 seconds or
  // 72,000,000,000 ticks, too many for 32 bits.
  EXPECT_EQ(local.Ticks() - utc.Ticks(),
            std::int64_t{local.LocalOffsetMinutes()} * 60 * DateTime::TicksPerSecond);
  EXPECT_EQ(local.ToUniversalTime().Ticks(), utc.Ticks());
  EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
  // Written with its offset and read back, a local value names the same local time.
  const auto back = DateTime::TryParseIso(local.ToIsoString());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Ticks(), local.Ticks());
  EXPECT_EQ(back->Kind(), DateTimeKind::Local);
}

}  // namespace
}  // namespace base
