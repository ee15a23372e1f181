/*
 * Runs ParseInvariantDouble over a table of texts, expecting either an exact value or none.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/FloatParse.h"

namespace base {
namespace {

TEST(FloatParseTest, InvariantFloatForms) {
  const double inf = std::numeric_limits<double>::infinity();
  // Commas are skipped once a digit has come and before the point, whatever their spacing: "1,,2"
  // gives 12, while ",5" and "1.2,3" are refused. Too large a number becomes infinity, too small a
  // one 0.
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"12", 12},
      {" \t-3.5\r\n", -3.5},
      {"+.5", 0.5},
      {"5.", 5},
      {"1e3", 1000},
      {"1E-2", 0.01},
      {"1,234.5", 1234.5},
      {"1,,2", 12},
      {"-1,000e1", -10000},
      {"1e999", inf},
      {"-1e999", -inf},
      {"1e-999", 0},
      {"Infinity", inf},
      {"-infinity", -inf},
      {"", std::nullopt},
      {" ", std::nullopt},
      {".", std::nullopt},
      {",5", std::nullopt},
      {"1.2,3", std::nullopt},
      {"1e", std::nullopt},
      {"0x10", std::nullopt},
      {"inf", std::nullopt},
      {"1 2", std::nullopt},
      {"--1", std::nullopt},
      {"1-", std::nullopt},
      {"\u00a012", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    const auto got = ParseInvariantDouble(text);
    // Ends the test on a mismatch, so *got is read only when it holds a value.
    ASSERT_EQ(got.has_value(), expected.has_value()) << '"' << text << '"';
    if (expected) {
      EXPECT_EQ(*got, *expected) << text;
    }
  }
  // NaN equals nothing, itself included, so it cannot be a row of the table.
  EXPECT_TRUE(std::isnan(*ParseInvariantDouble("NaN")));
  EXPECT_TRUE(std::isnan(*ParseInvariantDouble(" -nan ")));
}

}  // namespace
}  // namespace base
