/*
 * Checks that the icon table and the embedded font agree, and that the typeface loader calls its
 * opener once whatever comes of it. The loader tests pass in a lambda that counts its calls, then
 * ask for the typeface twice.
 */
#include "tirsane/icons/IconFont.h"

#include <gtest/gtest.h>

#include <vector>

#include "tirsane/icons/IconTypefaceLoader.h"

namespace tirsane {
namespace {

TEST(IconFont, EmbeddedTypefaceCarriesEveryCodePointOfTheTable) {
  auto typeface = IconFont::Typeface();
  ASSERT_NE(typeface, nullptr);
  EXPECT_EQ(IconFont::Typeface(), typeface);  // loaded once, the same object afterwards
  for (const auto& row : IconFont::Glyphs()) {
    EXPECT_TRUE(typeface->ContainsGlyph(row.CodePoint)) << row.Ligature;
  }
  EXPECT_TRUE(IconFont::OpenResource("Tirsane.Assets.MaterialSymbolsRounded-Tirsane.ttf"));
  EXPECT_FALSE(IconFont::OpenResource("Tirsane.Assets.Missing.ttf"));
}

TEST(IconTypefaceLoader, AFailedLoadIsNotRetried) {
  // The loader's lambda hands out a span that only borrows these bytes, so the vector must outlive
  // every loader below.
  const std::vector<uint8_t> garbage = {'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'};
  struct Case {
    const char* Name;
    bool HasResource;
  };
  for (Case c : {Case{"missing resource", false}, Case{"unreadable resource", true}}) {
    int opened = 0;
    IconTypefaceLoader loader([&]() -> std::optional<std::span<const uint8_t>> {
      ++opened;
      if (!c.HasResource) return std::nullopt;
      return std::span<const uint8_t>(garbage);
    });
    EXPECT_EQ(loader.Typeface(), nullptr) << c.Name;
    // A null typeface is also what a loader holds before its first try, so it must remember the
    // attempt itself; otherwise this second call would open the resource again.
    EXPECT_EQ(loader.Typeface(), nullptr) << c.Name;
    EXPECT_EQ(opened, 1) << c.Name;
  }
}

TEST(IconTypefaceLoader, LoadsTheResourceOnceAndKeepsTheTypeface) {
  int opened = 0;
  IconTypefaceLoader loader([&] {
    ++opened;
    return IconFont::OpenResource(IconFont::ResourceName);
  });
  auto first = loader.Typeface();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(loader.Typeface(), first);
  EXPECT_EQ(opened, 1);
  // U+E668 is the code point the icon table gives for Check.
  EXPECT_TRUE(first->ContainsGlyph(U'\uE668'));
}

}  // namespace
}  // namespace tirsane
