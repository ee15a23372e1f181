/*
 * Checks shortening a line to a width with an ellipsis, either after any whole text element or
 * back at a word end. RoomFor works out the width that a given number of elements needs, so the
 * tests do not depend on fixed pixel values.
 */
#include "tirsane/text/TextElide.h"

#include <gtest/gtest.h>

#include "tirsane/text/GlyphFallback.h"
#include "tirsane/theme/ThemeScope.h"

namespace tirsane {
namespace {

const char* const kEllipsis = "\u2026";

// The width Fit needs for the first `count` text elements and the ellipsis.
float RoomFor(std::string_view text, size_t count, const gfx::Font& font) {
  // Elements are measured one by one, and the added 0.01 keeps rounding from rejecting an exact
  // fit.
  float width = GlyphFallback::Measure(kEllipsis, font);
  auto elements = TextElide::TextElements(text);
  for (size_t i = 0; i < count; ++i) width += GlyphFallback::Measure(elements[i], font);
  return width + 0.01f;
}

TEST(TextElide, FitsByCharacterOrAtAWord) {
  testing::ThemeScope theme;
  gfx::Font font = Theme::Current()->Typography.Font(13);
  const std::string text = "Hello world";
  float seven = RoomFor(text, 7, font);
  EXPECT_EQ(TextElide::Fit(text, font, seven), std::string("Hello w") + kEllipsis);
  // The cut falls inside "world", so the result goes back to "Hello" and drops the space too.
  EXPECT_EQ(TextElide::FitAtWord(text, font, seven), std::string("Hello") + kEllipsis);

  float ellipsisOnly = GlyphFallback::Measure(kEllipsis, font) + 0.01f;
  // With room for the ellipsis alone there is no result, not a bare ellipsis.
  EXPECT_EQ(TextElide::Fit(text, font, ellipsisOnly), std::nullopt);
  EXPECT_EQ(TextElide::FitAtWord(text, font, ellipsisOnly), std::nullopt);
  EXPECT_EQ(TextElide::Fit(text, font, 0), std::nullopt);
  EXPECT_EQ(TextElide::Fit(text, font, 1000), text);
  EXPECT_EQ(TextElide::Fit("", font, 0), "");

  const std::string listed = "Alpha, beta";
  float room = RoomFor(listed, 6, font);  // "Alpha," and the ellipsis
  // The comma before the ellipsis is dropped as well.
  EXPECT_EQ(TextElide::FitAtWord(listed, font, room), std::string("Alpha") + kEllipsis);

  // A user-perceived character is never cut: the flag (two code points) stays whole or goes.
  const std::string flags = "ab\U0001F1F3\U0001F1F4cd";
  ASSERT_EQ(TextElide::TextElements(flags).size(), 5u);
  EXPECT_EQ(TextElide::Fit(flags, font, RoomFor(flags, 3, font)),
            "ab\U0001F1F3\U0001F1F4" + std::string(kEllipsis));
  // One unit short of three elements, the whole flag goes.
  EXPECT_EQ(TextElide::Fit(flags, font, RoomFor(flags, 3, font) - 1), "ab" + std::string(kEllipsis));
}

}  // namespace
}  // namespace tirsane
