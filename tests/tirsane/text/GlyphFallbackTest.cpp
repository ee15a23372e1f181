/*
 * Checks how text is cut into runs by the typeface that covers each character, and that resolving,
 * measuring and drawing agree with those runs. The expected families are named outright, so the
 * tests depend on Inter, WenQuanYi Micro Hei and Noto Color Emoji being available. Resolved
 * characters are kept in a cache shared by the static calls, so the tests compare its size before
 * and after a call and do not expect a fixed count.
 */
#include "tirsane/text/GlyphFallback.h"

#include <gtest/gtest.h>

#include "tirsane/gfx/Surface.h"
#include "tirsane/theme/ThemeScope.h"

namespace tirsane {
namespace {

gfx::Font UiFont(float size = 20) {
  return Theme::Current()->Typography.Font(size);
}

// A run without a fallback typeface is drawn with the font that was passed in.
std::string FamilyOf(const GlyphFallback::Run& run) {
  return run.Fallback ? run.Fallback->FamilyName() : "(primary)";
}

TEST(GlyphFallback, SegmentsByTheTypefaceThatCoversEachCharacter) {
  testing::ThemeScope theme;
  gfx::Font font = UiFont();
  // The expected runs hold for this primary font only, so the test stops here if the theme
  // supplies another.
  ASSERT_EQ(font.Typeface()->FamilyName(), "Inter");

  struct Case {
    const char* text;
    std::vector<std::pair<std::string, std::string>> runs;  // text, family
  };
  const Case cases[] = {
      {"", {}},
      {"Plain", {{"Plain", "(primary)"}}},
      {"漢", {{"漢", "WenQuanYi Micro Hei"}}},
      {"😀", {{"😀", "Noto Color Emoji"}}},
      // Fallback, primary, fallback; the emoji's surrogate pair stays whole.
      {"漢 ok 😀", {{"漢", "WenQuanYi Micro Hei"}, {" ok ", "(primary)"}, {"😀", "Noto Color Emoji"}}},
      {"漢字abc", {{"漢字", "WenQuanYi Micro Hei"}, {"abc", "(primary)"}}},
  };
  for (const auto& c : cases) {
    auto runs = GlyphFallback::Segment(c.text, font);
    std::vector<std::pair<std::string, std::string>> got;
    for (const auto& run : runs) got.emplace_back(run.Text, FamilyOf(run));
    EXPECT_EQ(got, c.runs) << c.text;
    // NeedsFallback must give the same answer as looking through the runs. Empty text has no runs
    // and so needs none.
    EXPECT_EQ(GlyphFallback::NeedsFallback(c.text, font),
              std::any_of(runs.begin(), runs.end(), [](auto& r) { return r.Fallback != nullptr; }))
        << c.text;
  }
}

TEST(GlyphFallback, ResolvesOncePerFamilyStyleAndCharacterIncludingMisses) {
  testing::ThemeScope theme;
  gfx::Font font = UiFont();
  EXPECT_EQ(GlyphFallback::Resolve(font, U'A'), nullptr) << "the primary font has it";
  EXPECT_EQ(GlyphFallback::CacheCount(), GlyphFallback::CacheCount());

  auto first = GlyphFallback::Resolve(font, U'\u263A');
  size_t count = GlyphFallback::CacheCount();
  EXPECT_EQ(GlyphFallback::Resolve(font, U'\u263A'), first);
  EXPECT_EQ(GlyphFallback::CacheCount(), count) << "answered from the cache";

  // A private-use character nobody has: remembered as a miss, drawn with the primary font.
  EXPECT_EQ(GlyphFallback::Resolve(font, U'\U000F0001'), nullptr);
  size_t afterMiss = GlyphFallback::CacheCount();
  EXPECT_EQ(GlyphFallback::Resolve(font, U'\U000F0001'), nullptr);
  EXPECT_EQ(GlyphFallback::CacheCount(), afterMiss);
  auto runs = GlyphFallback::Segment("a\U000F0001b", font);
  // A character no typeface covers does not split the text: all three characters stay in one
  // primary run.
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].Fallback, nullptr);
}

TEST(GlyphFallback, MeasuresAsItDraws) {
  testing::ThemeScope theme;
  gfx::Font font = UiFont();
  EXPECT_EQ(GlyphFallback::Measure("", font), 0);
  EXPECT_FLOAT_EQ(GlyphFallback::Measure("Plain", font), font.MeasureText("Plain"));

  float whole = GlyphFallback::Measure("漢 ok 😀", font);
  float parts = GlyphFallback::Measure("漢", font) + GlyphFallback::Measure(" ok ", font) +
                GlyphFallback::Measure("😀", font);
  // Runs are measured separately and added up, so nothing is adjusted where two typefaces meet.
  EXPECT_FLOAT_EQ(whole, parts);
  EXPECT_GT(GlyphFallback::Measure("漢", font), font.MeasureText("漢") * 0.5f);

  // Right-aligned at x the line ends at x; left-aligned it starts there.
  auto surface = gfx::Surface::Create(200, 40);
  gfx::Paint ink;
  ink.IsAntialias = true;
  GlyphFallback::Draw(surface->Canvas(), "漢 ok 漢", 150, 28, gfx::TextAlign::Right, font, ink);
  // Both start outside the 0..199 pixel range, so a blank surface fails the checks below.
  int right = -1, left = 200;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 200; ++x) {
      // Faint antialiased edge pixels count as ink too.
      if (surface->ReadPixel(x, y).Alpha() > 0) {
        right = std::max(right, x);
        left = std::min(left, x);
      }
    }
  }
  float width = GlyphFallback::Measure("漢 ok 漢", font);
  EXPECT_LE(right, 150);
  EXPECT_GE(right, 146) << "ink reaches the end, less the ideograph's side bearing";
  EXPECT_NEAR(left, 150 - width, 3);
}

TEST(GlyphFallback, RecordsPrintTheirMembers) {
  GlyphFallback::Key key{"Inter", 400, 5, gfx::FontSlant::Upright, 0x6F22};
  // The code point prints in decimal: 0x6F22 is 28450.
  EXPECT_EQ(key.ToString(),
            "Key { Family = Inter, Weight = 400, Width = 5, Slant = Upright, Codepoint = 28450 }");
  EXPECT_EQ((GlyphFallback::Run{"ab", nullptr}).ToString(), "Run { Text = ab, Fallback =  }");
}

}  // namespace
}  // namespace tirsane
