#include "tirsane/text/TextWrap.h"

#include <gtest/gtest.h>

#include "tirsane/text/GlyphFallback.h"
#include "tirsane/theme/ThemeScope.h"

namespace tirsane {
namespace {

TEST(TextWrap, EveryFormOfLineBreakEndsALine) {
  struct Case {
    const char* text;
    std::vector<std::string_view> lines;
  };
  const Case cases[] = {
      {"", {""}},
      {"one", {"one"}},
      {"a\r\nb", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\rb", {"a", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {"trailing\r\n", {"trailing", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(TextWrap::SplitLines(c.text), c.lines) << c.text;
}

// The pieces of a broken word, rejoined, give the word back, and no line is wider than the width.
TEST(TextWrap, AWordWiderThanTheLineBreaksBetweenCharacters) {
  testing::ThemeScope theme;
  const gfx::Font font = Theme::Current()->Typography.Font(13);
  const float shortWords = GlyphFallback::Measure("a b c", font);
  std::string accented;
  for (int i = 0; i < 40; ++i) accented += "e\u0301";  // a letter and a combining accent: one character
  std::string address = "https://platform.example.test/";
  address += std::string(10000 - address.size(), 'x');
  struct Case {
    const char* name;
    std::string text;
    float width;
    std::string word;  // the word that must break
  };
  const Case cases[] = {
      {"a word among short ones", "a enormouslylongword b c", shortWords, "enormouslylongword"},
      {"combining marks stay with their letter", accented, 60, accented},
      {"a ten-thousand-character address", "calls " + address + " for everything", 560, address},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> lines = TextWrap::Wrap(c.text, font, c.width);
    ASSERT_GT(lines.size(), 2u) << c.name;
    std::string joined;  // the lines without their spaces: the word is whole again
    for (const std::string& line : lines) {
      EXPECT_LE(GlyphFallback::Measure(line, font), c.width) << c.name << ": " << line;
      EXPECT_NE(line.rfind("\u0301", 0), 0u) << c.name << ": a line starts with a lone accent";
      for (char ch : line)
        if (ch != ' ') joined += ch;
    }
    EXPECT_NE(joined.find(c.word), std::string::npos) << c.name;
  }
  // The words after a broken word join its last piece when they fit.
  const float eight = GlyphFallback::Measure("xxxxxxxx", font) + 0.01f;
  EXPECT_EQ(TextWrap::Wrap("a xxxxxxxxxxxxxxxxxxxx b", font, eight),
            (std::vector<std::string>{"a", "xxxxxxxx", "xxxxxxxx", "xxxx b"}));
  // Even a width narrower than any character makes progress: one character a line.
  EXPECT_EQ(TextWrap::Wrap("abc", font, 1), (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
}  // namespace tirsane
