/*
 * Checks Decimal, a signed coefficient of at most 96 bits with a scale of up to 28 decimals,
 * through arithmetic, parsing, comparison, hashing and formatting. Results are mostly compared as
 * text, because ToString shows the scale that equality ignores: 2.50 equals 2.5 but prints
 * differently. Two rounding rules are at work and must stay apart: arithmetic and parsing round
 * half to even, while Format rounds midpoints away from zero.
 */
#include "base/Decimal.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "base/Exceptions.h"
#include "base/NumberFormat.h"

namespace base {
namespace {

// Parse throws on refused text, so a mistyped literal ends the test instead of comparing a wrong
// value.
Decimal D(std::string_view text) {
  return Decimal::Parse(text);
}

TEST(Decimal, ArithmeticIsExactAndKeepsTheScale) {
  // A product's scale is the sum of its factors' scales, so 0 + 2 decimals give "7.50" and 1 + 2
  // give "0.300" below. Sums and differences take the larger scale, even when the result is zero.
  EXPECT_EQ((Decimal(3) * D("2.50")).ToString(), "7.50");
  EXPECT_EQ((D("0.1") + D("0.2")).ToString(), "0.3");
  EXPECT_EQ(D("0.1") + D("0.2"), D("0.3"));
  EXPECT_EQ((D("1.5") + D("2.25")).ToString(), "3.75");
  EXPECT_EQ((D("1.50") - D("2")).ToString(), "-0.50");
  EXPECT_EQ((D("-1.5") * D("-0.20")).ToString(), "0.300");
  EXPECT_EQ((D("0.00") * D("-3")).ToString(), "0.00");  // zero has no sign
  EXPECT_EQ((-D("0.00")).ToString(), "0.00");
  EXPECT_EQ((D("2.5") - D("2.5")).ToString(), "0.0");
  EXPECT_EQ(Abs(D("-12.50")).ToString(), "12.50");
  Decimal sum;
  // Ten thousand additions would show any drift; a binary double cannot hold 0.01 exactly.
  for (int i = 0; i < 10'000; ++i) sum += D("0.01");
  EXPECT_EQ(sum.ToString(), "100.00");
}

// Only a coefficient past 96 bits or a scale past 28 rounds, half to even on the exact result.
TEST(Decimal, RoundsHalfToEvenOnlyWhenItMust) {
  const Decimal small = D("0.00000000000001");  // 14 decimals
  // The scales add to 14 + 14 = 28, the most allowed, so nothing is rounded.
  EXPECT_EQ((small * small).ToString(), "0.0000000000000000000000000001");
  // Here the scales add to 29 and one digit must go. The coefficients 5, 15 and 25 are exact ties,
  // 0.5, 1.5 and 2.5 units of the last place, and go to 0, 2 and 2. The 251 case is 2.51 units,
  // above the tie, so it goes to 3.
  EXPECT_EQ((D("0.00000000000005") * D("0.000000000000001")).ToString(), "0.0000000000000000000000000000");
  EXPECT_EQ((D("0.00000000000015") * D("0.000000000000001")).ToString(), "0.0000000000000000000000000002");
  EXPECT_EQ((D("0.00000000000025") * D("0.000000000000001")).ToString(), "0.0000000000000000000000000002");
  EXPECT_EQ((D("0.000000000000251") * D("0.000000000000001")).ToString(), "0.0000000000000000000000000003");
  // A product too wide for 96 bits gives up decimals rather than failing.
  EXPECT_EQ((D("1.1111111111111111111111111111") * D("1.1111111111111111111111111111")).ToString(),
            "1.2345679012345679012345679012");
  // The exact sum ends in 335.4 and has no room for a decimal, so it rounds back to the maximum
  // instead of overflowing.
  EXPECT_EQ((Decimal::MaxValue() + D("0.4")).ToString(), "79228162514264337593543950335");
  EXPECT_EQ((Decimal::MaxValue() - D("0.5") - Decimal::MaxValue()).ToString(),
            "-1");  // ...34.5 to even ...34
}

TEST(Decimal, OverflowThrowsTheSentence) {
  // Another exception type is not caught here and fails the test by escaping.
  const auto expectOverflow = [](auto operation) {
    try {
      operation();
      ADD_FAILURE() << "no overflow";
    } catch (const OverflowException& e) {
      EXPECT_STREQ(e.what(), "Value was either too large or too small for a Decimal.");
    }
  };
  expectOverflow([] { return Decimal::MaxValue() + Decimal(1); });
  expectOverflow([] { return Decimal::MinValue() - Decimal(1); });
  expectOverflow([] { return Decimal::MaxValue() * D("1.1"); });
  expectOverflow([] { return Decimal::MaxValue() + D("0.5"); });  // rounds up to even, past the maximum
  expectOverflow([] { return Decimal::Parse("79228162514264337593543950336"); });
  // Malformed text raises a different exception from a number that is merely too large.
  EXPECT_THROW(Decimal::Parse("12,5"), FormatException);
}

TEST(Decimal, ComparesAndHashesByValue) {
  EXPECT_EQ(D("2.50"), D("2.5"));
  // Equal values must hash alike for unordered containers to work, so the hash may not depend on
  // the scale or on a zero's sign.
  EXPECT_EQ(std::hash<Decimal>{}(D("2.50")), std::hash<Decimal>{}(D("2.5")));
  EXPECT_EQ(D("-0.00"), Decimal());
  EXPECT_EQ(std::hash<Decimal>{}(D("-0.00")), std::hash<Decimal>{}(Decimal()));
  EXPECT_LT(D("-3"), D("-2.99"));
  EXPECT_LT(D("2.99"), D("3"));
  EXPECT_GT(Decimal::MaxValue(), D("7922816251426433759354395033.5"));
  // Bringing both sides to 28 decimals would multiply the maximum by 10^28, far past 96 bits, so
  // the comparison must not overflow on the way.
  EXPECT_GT(Decimal::MaxValue(), D("0.0000000000000000000000000001"));
  EXPECT_LT(Decimal::MinValue(), D("-0.0000000000000000000000000001"));
  EXPECT_LT(D("0.0000000000000000000000000001"), D("0.000000000000000000000000001"));
  const std::unordered_set<Decimal> set{D("1.0"), D("1.00"), D("1"), D("-1")};
  // The three spellings of one collapse into a single entry, leaving 1 and -1.
  EXPECT_EQ(set.size(), 2u);
}

TEST(Decimal, ParsesPlainAndExponentText) {
  // An exponent shifts the scale: "1.250e1" has three decimals less one, giving "12.50", and "1e2"
  // is filled out to "100". Too many decimals are rounded, even down to zero as with "1e-40", but
  // too large a value is refused.
  const struct {
    std::string_view text;
    const char* expected;  // nullptr: refused
  } cases[] = {
      {"12.50", "12.50"},
      {"-0.50", "-0.50"},
      {"1.250e1", "12.50"},
      {"1e2", "100"},
      {"1E+2", "100"},
      {"125e-2", "1.25"},
      {"0", "0"},
      {"-0", "0"},
      {"007.10", "7.10"},
      {"79228162514264337593543950335", "79228162514264337593543950335"},
      {"0.12345678901234567890123456785", "0.1234567890123456789012345678"},  // half to even
      {"0.12345678901234567890123456775", "0.1234567890123456789012345678"},
      {"0.123456789012345678901234567751", "0.1234567890123456789012345678"},
      {"9.12345678901234567890123456789", "9.123456789012345678901234568"},  // 96 bits hold 28 decimals
      {"1e-40", "0.0000000000000000000000000000"},
      {"0e-99", "0.0000000000000000000000000000"},
      {"79228162514264337593543950336", nullptr},
      {"1e29", nullptr},
      {"", nullptr},
      {"-", nullptr},
      {"1.", nullptr},
      {".5", nullptr},
      {"+1", nullptr},
      {"1e", nullptr},
      {"1 ", nullptr},
      {"NaN", nullptr},
  };
  for (const auto& c : cases) {
    const auto parsed = Decimal::TryParse(c.text);
    if (c.expected == nullptr) {
      EXPECT_FALSE(parsed) << c.text;
      continue;
    }
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_EQ(parsed->ToString(), c.expected) << c.text;
  }
}

TEST(Decimal, FormatsRoundMidpointsAwayFromZeroOnTheExactValue) {
  // Midpoints are judged on the exact decimal: 2.675 gives 2.68, though the nearest double lies
  // just below the midpoint. -0.004 rounds to zero and loses its sign. An empty format acts like
  // "G" and keeps the scale.
  const struct {
    const char* value;
    const char* format;
    const char* expected;
  } cases[] = {
      {"1234.5", "N2", "1,234.50"}, {"-50", "N2", "-50.00"},
      {"0.005", "N2", "0.01"},      {"-0.004", "N2", "0.00"},
      {"2.675", "0.00", "2.68"},    {"1234.5", "N0", "1,235"},
      {"-2.5", "N0", "-3"},         {"1234567.891", "#,##0.00", "1,234,567.89"},
      {"7.50", "", "7.50"},         {"7.50", "G", "7.50"},
      {"0.125", "F2", "0.13"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Format(D(c.value), c.format), c.expected) << c.value << " " << c.format;
  EXPECT_THROW(Format(D("1"), "X"), FormatException);
}

}  // namespace
}  // namespace base
