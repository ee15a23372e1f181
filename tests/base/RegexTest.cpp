#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/Regex.h"

namespace base {
namespace {

TEST(RegexTest, DollarIsTheEndOfTextAndDigitsAreAscii) {
  const Regex pixels(R"(^(\d+)px$)");
  struct Case {
    const char* text;
    bool matches;
  };
  for (const Case& c : std::vector<Case>{
           {"120px", true},
           {"120px\n", false},             // no match before a final newline
           {"\xD9\xA1\xD9\xA2px", false},  // Arabic-Indic digits are not \d
           {"\xEF\xBC\x91px", false},      // nor are full-width ones
           {"12\xFFpx", false},            // invalid UTF-8 does not match, nor throw
       }) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(pixels.IsMatch(c.text), c.matches);
  }
  EXPECT_TRUE(Regex(R"(^\d+$)", RegexOptions::Ucp).IsMatch("\xD9\xA1\xD9\xA2"));
}

TEST(RegexTest, IgnoreCaseAndFullMatch) {
  const Regex words("at least (?<noun>\\S+)", RegexOptions::IgnoreCase);
  const auto match = words.Match("AT LEAST Lines ticked");
  ASSERT_TRUE(match);
  EXPECT_EQ(match->Group("noun"), "Lines");
  EXPECT_TRUE(match->Matched("noun"));
  EXPECT_FALSE(match->Matched("missing"));
  EXPECT_FALSE(Regex("at least").IsMatch("AT LEAST"));

  // A full match must span the whole text whatever the pattern anchors.
  const Regex digits(R"(\d+)");
  EXPECT_TRUE(digits.IsMatch("a12"));
  EXPECT_FALSE(digits.IsFullMatch("a12"));
  EXPECT_TRUE(digits.IsFullMatch("12"));
  EXPECT_FALSE(Regex("a|ab").IsFullMatch("abc"));
  EXPECT_TRUE(Regex("a|ab").IsFullMatch("ab"));
}

TEST(RegexTest, OptionalGroupsThatTookNoPartAreUnmatched) {
  const Regex pattern(R"((?:(?<kind>\w+)\s+)?(?<noun>\w+)!)");
  const auto match = pattern.Match("line!");
  ASSERT_TRUE(match);
  EXPECT_FALSE(match->Matched("kind"));
  EXPECT_EQ(match->Group("kind"), "");
  EXPECT_EQ(match->Group("noun"), "line");
  EXPECT_EQ(pattern.GroupNumber("noun"), 2);
  EXPECT_EQ(pattern.GroupNumber("nope"), -1);
}

TEST(RegexTest, MatchesAndReplaceWalkLeftToRight) {
  const Regex token(R"(\{([a-z]+)\})");
  std::vector<std::string> names;
  for (const auto& match : token.Matches("{a} and {bc}, {a}")) names.emplace_back(match.Group(1));
  EXPECT_EQ(names, (std::vector<std::string>{"a", "bc", "a"}));
  EXPECT_EQ(
      token.Replace("{a} and {b}", [](const RegexMatch& m) { return "<" + std::string(m.Group(1)) + ">"; }),
      "<a> and <b>");
  EXPECT_EQ(Regex(R"(\s*\(x\)\s*$)").Replace("keep (x) ", ""), "keep");

  // An empty match moves on by one whole character, never into the middle of one.
  std::vector<std::size_t> at;
  for (const auto& match : Regex("").Matches("a\xC3\xA9")) at.push_back(match.Index());
  EXPECT_EQ(at, (std::vector<std::size_t>{0, 1, 3}));
  EXPECT_EQ(Regex("x*").Replace("abc", "-"), "-a-b-c-");
}

TEST(RegexTest, ABadPatternIsAnArgumentError) {
  try {
    Regex broken("(unclosed");
    FAIL() << "compiled";
  } catch (const ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "pattern");
    EXPECT_NE(e.Message().find("(unclosed"), std::string::npos);
  }
}

}  // namespace
}  // namespace base
