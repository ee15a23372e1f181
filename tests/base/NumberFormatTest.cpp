/*
 * Checks number formatting by format string, together with the rounding and integer clamping
 * helpers. A format is read either as a standard specifier, a letter with an optional precision,
 * or as a custom pattern of digit places, literals and sections. The two differ in rounding: for a
 * double, standard formats such as F2 work on the exact binary value, while custom patterns start
 * from 15 significant digits. Tables of doubles run through one helper that names the failing
 * value and format.
 */
#include "base/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <span>

#include "base/Exceptions.h"

namespace base {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct DoubleCase {
  double value;
  const char* format;
  std::string_view expected;
};

void ExpectFormats(std::span<const DoubleCase> cases) {
  for (const auto& c : cases)
    EXPECT_EQ(Format(c.value, c.format), c.expected)
        << testing::PrintToString(c.value) << " \"" << c.format << '"';
}

// Midpoints round away from zero, judged on the exact binary value.
TEST(NumberFormat, RoundsTheExactValueHalfAwayFromZero) {
  // 1.005 is stored slightly below its decimal spelling, so F2 gives 1.00. Rounding up can carry:
  // 999.996 becomes 1,000.00 and gains a group separator, and 9.9999999 becomes 1.00E+001 with a
  // higher exponent. Large precisions and large values show the stored digits and no padding
  // zeros, as with 1e23 under F0.
  const DoubleCase cases[] = {
      {0.125, "F2", "0.13"},  // exactly representable: a true midpoint
      {2.675, "F2", "2.67"},  // really 2.67499999999999982236431605997495353221893310546875
      {1.005, "F2", "1.00"},
      {1.5, "F0", "2"},
      {2.5, "F0", "3"},
      {-2.5, "F0", "-3"},
      {0.5, "0", "1"},
      {9.995, "F2", "9.99"},
      {9.9951, "F2", "10.00"},
      {999.996, "N2", "1,000.00"},
      {9.9999999, "E2", "1.00E+001"},
      {-0.001, "F2", "0.00"},  // rounds to zero: no sign
      {-0.0, "F2", "0.00"},
      {-0.004, "P0", "0 %"},
      {1234567.891, "N0", "1,234,568"},
      {0.1234, "P1", "12.3 %"},
      {1234.5, "#,##0.00", "1,234.50"},
      {0.05, "0.#", "0.1"},
      {1e21, "F0", "1000000000000000000000"},
      {1e23, "F0", "99999999999999991611392"},
      {0.1, "F20", "0.10000000000000000555"},
      {5e-324, "E2", "4.94E-324"},
  };
  ExpectFormats(cases);
}

TEST(NumberFormat, StandardFormatsOfDoubles) {
  // The precision of G counts significant digits, and a number with more integer digits than that
  // switches to an exponent: 1e15 has 16 digits, so G16 writes it out and G15 does not. Small
  // values switch too, between 0.0001 and 0.00001234. The exponent letter follows the case of the
  // specifier; E writes at least three exponent digits, G and R at least two. C puts negatives in
  // parentheses, and P multiplies by 100. The currency literals are split so that the hex escape
  // does not take in the following digit.
  const DoubleCase cases[] = {
      {1234.5678, "", "1234.5678"},
      {0.1 + 0.2, "", "0.30000000000000004"},
      {1e15, "", "1E+15"},
      {1e-5, "", "1E-05"},
      {-0.0, "", "-0"},
      {1e15, "R", "1E+15"},
      {1e15, "r", "1e+15"},
      {123456789012.0, "R3", "123456789012"},  // R ignores a precision
      {1234.5678, "G", "1234.5678"},
      {1234.5678, "G0", "1234.5678"},
      {1234.5678, "G3", "1.23E+03"},
      {1234.5678, "g5", "1234.6"},
      {1e15, "G16", "1000000000000000"},
      {1e15, "G15", "1E+15"},
      {0.0001, "G3", "0.0001"},
      {0.00001234, "G3", "1.23E-05"},
      {-1234.5678, "G2", "-1.2E+03"},
      {1234.5678, "C",
       "\xC2\xA4"
       "1,234.57"},
      {-1234.5678, "C",
       "(\xC2\xA4"
       "1,234.57)"},
      {1234.5678, "C0",
       "\xC2\xA4"
       "1,235"},
      {1234.5678, "E", "1.234568E+003"},
      {1234.5678, "e2", "1.23e+003"},
      {0.0, "E", "0.000000E+000"},
      {-0.00012345, "E0", "-1E-004"},
      {1.7976931348623157e308, "E", "1.797693E+308"},
      {1234.5678, "F", "1234.57"},
      {1234.5678, "F0", "1235"},
      {-1234.5678, "f1", "-1234.6"},
      {0.0, "F3", "0.000"},
      {1234.5678, "N", "1,234.57"},
      {-1234567.891, "N2", "-1,234,567.89"},
      {123.0, "N0", "123"},
      {0.5, "N0", "1"},
      {-0.5, "N0", "-1"},
      {1e21, "N0", "1,000,000,000,000,000,000,000"},
      {1.0, "P", "100.00 %"},
      {-0.1234, "P", "-12.34 %"},
      {0.5, "P0", "50 %"},
      {0.00001, "P3", "0.001 %"},
  };
  ExpectFormats(cases);
}

TEST(NumberFormat, NonFiniteValuesIgnoreTheFormat) {
  // The format is not even validated here: "D" is accepted for NaN, though it throws for 5.0 in
  // the test of invalid specifiers.
  const DoubleCase cases[] = {
      {kNaN, "", "NaN"},
      {kNaN, "F2", "NaN"},
      {kInfinity, "N0", "Infinity"},
      {-kInfinity, "", "-Infinity"},
      {-kInfinity, "0.#", "-Infinity"},
      {kNaN, "D", "NaN"},
  };
  ExpectFormats(cases);
  EXPECT_EQ(Format(std::numeric_limits<float>::infinity(), "P"), "Infinity");
}

TEST(NumberFormat, CustomPatterns) {
  // A 0 always shows a digit and a # drops an insignificant zero, so 0.005 under "#.###" has
  // nothing before the point. Scaling happens before rounding: 1234567 with one trailing comma is
  // 1234.567 and shows as 1,235. With "##0.0E+0" up to three digits stand before the point, so
  // 12345 is 123.45E+2, rounded to 123.5E+2. "E+" writes the sign of a positive exponent and "E-"
  // leaves it out.
  const DoubleCase cases[] = {
      {1.5, "0.#", "1.5"},
      {1.0, "0.#", "1"},
      {26.15, "0.#####", "26.15"},
      {-80.45, "0.#####", "-80.45"},
      {0.05, "0.00", "0.05"},
      {0.005, "#.###", ".005"},
      {0.001, "#.##", ""},  // nothing left to show
      {0.0, "#", ""},
      {0.0, "0.##", "0"},
      {5.0, "00", "05"},
      {123.0, "00", "123"},
      {5.0, "0,000", "0,005"},
      {123456.0, "#,#", "123,456"},
      {-1234.5, "#,##0.00", "-1,234.50"},
      {1e21, "#,##0", "1,000,000,000,000,000,000,000"},
      // Commas right before the point divide by a thousand each.
      {1234567.0, "#,##0,K", "1,235K"},
      {1234567.0, "#,##0,,M", "1M"},
      {1500000.0, "0,,", "2"},
      {0.1234, "0.0%", "12.3%"},
      {-0.5, "0%", "-50%"},
      {0.1234, "0.0\xE2\x80\xB0", "123.4\xE2\x80\xB0"},
      {1234.5678, "0.00E+00", "1.23E+03"},
      {0.00012345, "0.0e0", "1.2e-4"},
      {1234.0, "0.###E-000", "1.234E003"},
      {0.0, "0.0E+0", "0.0E+0"},
      {12345.0, "##0.0E+0", "123.5E+2"},
      {5.0, "'#'0", "#5"},
      {5.0, "\"x;\"0", "x;5"},
      {5.0, "\\#0\\%", "#5%"},
      {-5.0, "abc", "-abc"},
      // Custom patterns see 15 significant digits of a double.
      {0.1 + 0.2, "0.####################", "0.3"},
      {1.005, "0.00", "1.01"},
      {2.675, "0.00", "2.68"},
  };
  ExpectFormats(cases);
  EXPECT_EQ(Format(1.5f, "0.0#"), "1.5");
  EXPECT_EQ(Format(0.1f, "F10"), "0.1000000015");  // the float's exact value
  // Unlike F10 above, a custom pattern does not expose the extra binary digits of the float.
  EXPECT_EQ(Format(0.1f, "0.##########"), "0.1");
  EXPECT_EQ(Format(0.1f), "0.1");
}

TEST(NumberFormat, SectionsForNegativeAndZero) {
  // The sections apply to positive, negative and zero values in that order. The negative section
  // replaces the automatic minus sign, so -5 shows as (5). With two sections, zero uses the first,
  // and so does -0.001, because the choice is made again after rounding.
  const DoubleCase cases[] = {
      {5.0, "#;(#);zero", "5"},
      {-5.0, "#;(#);zero", "(5)"},
      {0.0, "#;(#);zero", "zero"},
      {-0.0, "#;(#);zero", "zero"},
      {-0.001, "0.0;(0.0);zero", "zero"},  // rounds to zero, so the zero section applies
      {-0.001, "0.0;(0.0)", "0.0"},
      {-5.0, "#;;zero", "-5"},  // an empty negative section falls back to the first, with a sign
      {0.0, "0.0;(0.0)", "0.0"},
      {-5.0, "'a;b'0;n0", "n5"},  // a quoted ";" does not split
  };
  ExpectFormats(cases);
}

TEST(NumberFormat, Integers) {
  EXPECT_EQ(Format(0), "0");
  // The smallest value of a signed type has no positive counterpart in that type, so its digits
  // cannot be had by simply negating it.
  EXPECT_EQ(Format(std::numeric_limits<std::int32_t>::min()), "-2147483648");
  EXPECT_EQ(Format(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(Format(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
  struct Case {
    std::int64_t value;
    const char* format;
    std::string_view expected;
  };
  // D pads the digits and does not count the sign, so -42 under D5 has five digits after the
  // minus. G rounds an exact midpoint away from zero: 125 with two digits is 1.3E+02.
  const Case cases[] = {
      {1234567, "N0", "1,234,567"},
      {-1234567, "N0", "-1,234,567"},
      {1234, "N", "1,234.00"},
      {42, "D5", "00042"},
      {-42, "D5", "-00042"},
      {42, "D", "42"},
      {0, "D3", "000"},
      {255, "X4", "00FF"},
      {255, "x", "ff"},
      {-1, "X", "FFFFFFFFFFFFFFFF"},
      {12345, "G3", "1.23E+04"},
      {125, "G2", "1.3E+02"},
      {12345, "G", "12345"},
      {12345, "E2", "1.23E+004"},
      {12345, "F1", "12345.0"},
      {5, "P0", "500 %"},
      {-5, "C",
       "(\xC2\xA4"
       "5.00)"},
      {1234567, "#,##0,K", "1,235K"},
      {-7, "0.0;(0.0)", "(7.0)"},
      {0, "#", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Format(c.value, c.format), c.expected) << c.value << " " << c.format;
  // Hex shows the two's complement at the type's own width.
  EXPECT_EQ(Format(std::int32_t{-1}, "X"), "FFFFFFFF");
  // The extra places are filled with zeros, not with the sign: eight f digits come from the 32-bit
  // value and two zeros make up the width of ten.
  EXPECT_EQ(Format(std::int32_t{-1}, "x10"), "00ffffffff");
  EXPECT_EQ(Format(std::uint32_t{4000000000u}, "N0"), "4,000,000,000");
}

TEST(NumberFormat, InvalidSpecifiersThrow) {
  // Takes the value as auto because its type decides what is valid: D and X are refused for a
  // double, and R is refused for an integer.
  auto expectInvalid = [](auto value, const char* format) {
    try {
      Format(value, format);
      ADD_FAILURE() << '"' << format << "\" did not throw";
    } catch (const FormatException& e) {
      EXPECT_EQ(e.Message(), "Format specifier was invalid.");
    }
  };
  expectInvalid(5.0, "D");  // integers only
  expectInvalid(5.0, "X4");
  expectInvalid(5.0, "K");
  expectInvalid(5.0, "F1000");  // precision is 0..999
  expectInvalid(5, "R");
  expectInvalid(5, "Z2");
  expectInvalid(std::int64_t{5}, "N1000");
  // One digit, the point and 999 decimals make 1001 characters. The next check shows that a
  // leading zero in the precision is ignored, giving 999 digits.
  EXPECT_EQ(Format(1.0, "F999").size(), 1001u);
  EXPECT_EQ(Format(1, "D0999").size(), 999u);
  EXPECT_EQ(Format(5.0, "F1x"), "F1x");  // not a standard specifier, so a pattern of literals
}

TEST(NumberFormat, RoundMatchesTheSystem) {
  struct Case {
    double value;
    int digits;
    MidpointRounding mode;
    double expected;
  };
  constexpr auto even = MidpointRounding::ToEven;
  constexpr auto away = MidpointRounding::AwayFromZero;
  // At the size of 1e17 neighbouring doubles are 16 apart, so there is no fraction to round and
  // the value must come back unchanged, not disturbed by scaling up and down.
  const Case cases[] = {
      {2.5, 0, even, 2.0},
      {3.5, 0, even, 4.0},
      {-2.5, 0, even, -2.0},
      {2.5, 0, away, 3.0},
      {-2.5, 0, away, -3.0},
      {2.4999, 0, away, 2.0},
      {1.25, 1, even, 1.2},
      {1.25, 1, away, 1.3},
      {2.675, 2, away, 2.68},  // 2.675 × 100 rounds to exactly 267.5, unlike "F2" which sees 2.67499…
      {1e17 + 16, 2, away, 1e17 + 16},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Round(c.value, c.digits, c.mode), c.expected) << c.value << " " << c.digits;
  // Without further arguments the call rounds to a whole number and sends midpoints to the even
  // neighbour.
  EXPECT_EQ(Round(0.5), 0.0);
  EXPECT_EQ(Round(1.5), 2.0);
  // The result is minus zero, which compares equal to zero, so the sign bit is checked directly.
  EXPECT_TRUE(std::signbit(Round(-0.4)));
  EXPECT_TRUE(std::isnan(Round(kNaN, 3)));
  EXPECT_THROW(Round(1.0, 16), ArgumentOutOfRangeException);
  EXPECT_THROW(Round(1.0, -1), ArgumentOutOfRangeException);
}

TEST(NumberFormat, ClampToIntegerIsAlwaysDefined) {
  // In C++ converting NaN or an out-of-range double to an integer is undefined, so these inputs
  // need a result chosen without the plain cast.
  EXPECT_EQ(ClampToInteger<int>(kNaN), 0);
  EXPECT_EQ(ClampToInteger<int>(kInfinity), std::numeric_limits<int>::max());
  EXPECT_EQ(ClampToInteger<int>(-kInfinity), std::numeric_limits<int>::min());
  EXPECT_EQ(ClampToInteger<int>(3e9), std::numeric_limits<int>::max());
  // Below the minimum as a double, but dropping the fraction gives exactly the minimum.
  EXPECT_EQ(ClampToInteger<int>(-2147483648.9), std::numeric_limits<int>::min());
  EXPECT_EQ(ClampToInteger<int>(-2.9), -2);  // truncates toward zero
  // The largest int64 has no exact double; it rounds up to 2^63, which no longer fits. A range
  // check must therefore exclude that bound, whereas the minimum, -2^63, is exact and valid.
  EXPECT_EQ(ClampToInteger<std::int64_t>(9.3e18), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(ClampToInteger<std::int64_t>(-9223372036854775808.0), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(ClampToInteger<std::uint8_t>(-0.5), 0);
  EXPECT_EQ(ClampToInteger<std::uint8_t>(-7.0), 0);
  // 255.9 is cut to 255 because truncation brings it into range, while 256.0 is really out of
  // range and is held at the maximum.
  EXPECT_EQ(ClampToInteger<std::uint8_t>(255.9), 255);
  EXPECT_EQ(ClampToInteger<std::uint8_t>(256.0), 255);
  EXPECT_EQ(ClampToInteger<std::uint64_t>(1.9e19), std::numeric_limits<std::uint64_t>::max());
}

}  // namespace
}  // namespace base
