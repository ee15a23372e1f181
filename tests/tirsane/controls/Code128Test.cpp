#include "tirsane/controls/Code128.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "base/Exceptions.h"

namespace tirsane {
namespace {

TEST(Code128, PatternTableIsTheSymbolTable) {
  std::set<std::string_view> distinct;
  for (int symbol = 0; symbol <= 106; ++symbol) {
    auto pattern = Code128::Pattern(symbol);
    ASSERT_EQ(pattern.size(), symbol == 106 ? 7u : 6u) << symbol;
    int modules = 0;
    int bars = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
      int width = pattern[i] - '0';
      ASSERT_GE(width, 1) << symbol;
      ASSERT_LE(width, 4) << symbol;
      modules += width;
      if (i % 2 == 0) bars += width;
    }
    EXPECT_EQ(modules, symbol == 106 ? 13 : 11) << symbol;
    // Every symbol's bars cover an even number of modules: the symbology's own parity check.
    EXPECT_EQ(bars % 2, 0) << symbol;
    distinct.insert(pattern);
  }
  EXPECT_EQ(distinct.size(), 107u);
  EXPECT_EQ(Code128::Pattern(0), "212222");
  EXPECT_EQ(Code128::Pattern(103), "211412");
  EXPECT_EQ(Code128::Pattern(104), "211214");
  EXPECT_EQ(Code128::Pattern(105), "211232");
  EXPECT_EQ(Code128::Pattern(106), "2331112");
  EXPECT_EQ(Code128::Pattern(107), "");
  EXPECT_EQ(Code128::Pattern(-1), "");
}

TEST(Code128, EncodesWithCodeSetsAAndBAndAWeightedCheck) {
  struct Case {
    std::string Value;
    std::vector<int> Symbols;
  };
  const Case cases[] = {
      {"A", {104, 33, 34, 106}},
      // A leading control character starts in set A.
      {"\t", {103, 73, 73, 106}},
      {std::string(1, '\0'), {103, 64, 64, 106}},
      // Set B switches to A for a control character and stays there for what A also holds.
      {"a\t", {104, 65, 101, 73, 75, 106}},
      {"a\tB", {104, 65, 101, 73, 34, 5, 106}},
      // Set A switches back to B for lower case and DEL.
      {"\ta", {103, 73, 100, 65, 56, 106}},
      {"\t\x7f", {103, 73, 100, 95, 43, 106}},
      {"_ ", {104, 63, 0, 64, 106}},
      {"QUARNIX-128", {104, 49, 53, 33, 50, 46, 41, 56, 13, 17, 18, 24, 67, 106}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Code128::Symbols(c.Value), c.Symbols) << "value of " << c.Value.size() << " characters";
  }
}

TEST(Code128, ModulesFollowThePatterns) {
  std::vector<int> modules = Code128::Modules("A");
  EXPECT_EQ(modules.size(), 25u);  // three six-width symbols and the seven-width stop
  EXPECT_EQ(std::accumulate(modules.begin(), modules.end(), 0), 46);
  EXPECT_EQ(std::vector<int>(modules.begin(), modules.begin() + 6), (std::vector<int>{2, 1, 1, 2, 1, 4}));
  EXPECT_EQ(std::vector<int>(modules.end() - 7, modules.end()), (std::vector<int>{2, 3, 3, 1, 1, 1, 2}));
}

TEST(Code128, RefusesEmptyValuesAndCharactersBeyondAscii) {
  EXPECT_TRUE(Code128::CanEncode("QUARNIX-128"));
  EXPECT_TRUE(Code128::CanEncode("\x7f"));
  EXPECT_FALSE(Code128::CanEncode(""));
  EXPECT_FALSE(Code128::CanEncode("caf\xC3\xA9"));
  for (std::string value : {std::string(), std::string("caf\xC3\xA9")}) {
    try {
      Code128::Symbols(value);
      ADD_FAILURE() << "no error";
    } catch (const base::ArgumentException& e) {
      EXPECT_EQ(e.ParamName(), "value");
      EXPECT_STREQ(e.what(),
                   "Code 128 encodes a non-empty value of ASCII 0\u2013127 only. (Parameter 'value')");
    }
  }
  EXPECT_THROW(Code128::Modules(""), base::ArgumentException);
}

}  // namespace
}  // namespace tirsane
