#include "tirsane/icons/IconRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "tirsane/gfx/Surface.h"
#include "tirsane/icons/FluentIconData.h"
#include "tirsane/icons/IconFont.h"
#include "tirsane/icons/IconGlyphNames.h"

namespace tirsane {
namespace {

using gfx::Rect;
using gfx::Surface;

constexpr gfx::Color kInk = 0xFF000000;
const std::shared_ptr<gfx::Typeface> kNoFont;

// The box of every pixel with any coverage, in whole pixels; empty when nothing was drawn.
struct Ink {
  int Left = 1 << 20, Top = 1 << 20, Right = -1, Bottom = -1;
  bool Empty() const { return Right < 0; }
  double MidX() const { return (Left + Right + 1) / 2.0; }
  double MidY() const { return (Top + Bottom + 1) / 2.0; }
};

Ink InkOf(const Surface& surface) {
  Ink ink;
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      if (surface.ReadPixel(x, y).Alpha() == 0) continue;
      ink.Left = std::min(ink.Left, x);
      ink.Top = std::min(ink.Top, y);
      ink.Right = std::max(ink.Right, x);
      ink.Bottom = std::max(ink.Bottom, y);
    }
  }
  return ink;
}

std::unique_ptr<Surface> Drawn(IconGlyph glyph, Rect rect, float stroke,
                               const std::shared_ptr<gfx::Typeface>& font, int width = 60, int height = 50) {
  auto surface = Surface::Create(width, height);
  IconRenderer::Draw(surface->Canvas(), glyph, rect, kInk, stroke, font);
  return surface;
}

bool FontOnly(IconGlyph glyph) {
  int v = static_cast<int>(glyph);
  return glyph == IconGlyph::CloudDone || (v >= 104 && v <= 113) || (v >= 115 && v <= 124) || v >= 127;
}

TEST(IconRenderer, EveryGlyphDrawsInsideItsSquareWithAndWithoutTheFont) {
  auto font = IconFont::Typeface();
  ASSERT_NE(font, nullptr);
  const Rect rect = Rect::FromLTRB(8, 8, 32, 32);
  for (int value = 1; value < IconGlyphCount; ++value) {
    auto glyph = static_cast<IconGlyph>(value);
    auto name = IconGlyphNames::NameOf(glyph);
    for (bool withFont : {true, false}) {
      auto surface = Drawn(glyph, rect, 1.6f, withFont ? font : kNoFont, 40, 40);
      Ink ink = InkOf(*surface);
      if (!withFont && FontOnly(glyph)) {
        EXPECT_TRUE(ink.Empty()) << name << " drew without the font";
        continue;
      }
      ASSERT_FALSE(ink.Empty()) << name << (withFont ? " with" : " without") << " the font";
      // Strokes may reach half their width (plus antialiasing) past the grid's square.
      EXPECT_GE(ink.Left, 6) << name;
      EXPECT_GE(ink.Top, 6) << name;
      EXPECT_LE(ink.Right, 33) << name;
      EXPECT_LE(ink.Bottom, 33) << name;
    }
  }
}

TEST(IconRenderer, DrawsNothingForNoneOrAnEmptyRectangle) {
  struct Case {
    IconGlyph Glyph;
    Rect Rectangle;
  };
  for (Case c : {Case{IconGlyph::None, Rect::FromLTRB(10, 10, 50, 30)},
                 Case{IconGlyph::Toggle, Rect::FromLTRB(10, 10, 50, 10)},
                 Case{IconGlyph::Check, Rect::FromLTRB(10, 10, 10, 30)},
                 Case{IconGlyph::Mic, Rect::FromLTRB(50, 30, 10, 10)}}) {
    auto surface = Surface::Create(60, 50);
    IconRenderer::Draw(surface->Canvas(), c.Glyph, c.Rectangle, kInk, 1.6f);
    EXPECT_TRUE(InkOf(*surface).Empty()) << IconGlyphNames::NameOf(c.Glyph);
  }
}

TEST(IconRenderer, CentresTheIconSquareInAWideRectangle) {
  // 40 by 20: a 20 by 20 icon at ox = left + 10.
  const Rect rect = Rect::FromLTRB(10, 10, 50, 30);
  for (auto font : {IconFont::Typeface(), kNoFont}) {
    for (IconGlyph glyph : {IconGlyph::Check, IconGlyph::Toggle, IconGlyph::Plus}) {
      Ink ink = InkOf(*Drawn(glyph, rect, 1.6f, font));
      ASSERT_FALSE(ink.Empty());
      EXPECT_GE(ink.Left, 19) << IconGlyphNames::NameOf(glyph);
      EXPECT_LE(ink.Right, 40) << IconGlyphNames::NameOf(glyph);
      EXPECT_NEAR(ink.MidY(), 20, 2) << IconGlyphNames::NameOf(glyph);
    }
  }
}

TEST(IconRenderer, FontGlyphsAreInkCentredAndIgnoreTheStrokeWidth) {
  auto font = IconFont::Typeface();
  const Rect rect = Rect::FromLTRB(10, 10, 50, 40);
  auto thin = Drawn(IconGlyph::Check, rect, 1, font);
  auto thick = Drawn(IconGlyph::Check, rect, 5, font);
  EXPECT_EQ(thin->ReadPixels(), thick->ReadPixels());
  Ink ink = InkOf(*thin);
  EXPECT_NEAR(ink.MidX(), 30, 1);
  EXPECT_NEAR(ink.MidY(), 25, 1);
  // The font's check is not the outline's: the font really was used.
  EXPECT_NE(thin->ReadPixels(), Drawn(IconGlyph::Check, rect, 1, kNoFont)->ReadPixels());
}

TEST(IconRenderer, FontGlyphsStayUprightAndCentredAfterAMirroredOne) {
  // A fresh typeface, so no glyph of it is cached yet. A mirrored glyph (the street view's clockwise
  // button) is drawn through Cairo, which leaves its mirror set on the font face; glyphs drawn upright
  // afterwards, at the sizes of check boxes and small buttons, must not pick it up.
  auto data = IconFont::OpenResource(IconFont::ResourceName);
  ASSERT_TRUE(data.has_value());
  auto font = gfx::Typeface::FromData(*data, 0);
  {
    auto mirrored = Surface::Create(40, 40);
    mirrored->Canvas().Translate(40, 0);
    mirrored->Canvas().Scale(-1, 1);
    IconRenderer::Draw(mirrored->Canvas(), IconGlyph::Replay, Rect::FromLTRB(10, 10, 28, 28), kInk, 1.6f,
                       font);
    ASSERT_FALSE(InkOf(*mirrored).Empty());
  }
  for (float side : {11.0f, 13.0f, 15.0f}) {
    for (IconGlyph glyph : {IconGlyph::Check, IconGlyph::Copy, IconGlyph::Close, IconGlyph::ChevronDown}) {
      const Rect box = Rect::FromLTRB(20, 15, 20 + side, 15 + side);
      Ink ink = InkOf(*Drawn(glyph, box, 1.6f, font));
      auto name = IconGlyphNames::NameOf(glyph);
      ASSERT_FALSE(ink.Empty()) << name << " at " << side;
      EXPECT_GE(ink.Left, 20) << name << " at " << side;
      EXPECT_LT(ink.Right, 20 + side) << name << " at " << side;
      EXPECT_NEAR(ink.MidX(), 20 + side / 2, 1) << name << " at " << side;
      EXPECT_NEAR(ink.MidY(), 15 + side / 2, 1) << name << " at " << side;
    }
  }
}

TEST(IconRenderer, WithoutTheFontAnOutlineIsFilledAtSideOverTwenty) {
  const Rect rect = Rect::FromLTRB(5, 5, 45, 45);  // side 40: twice the outline's 20 units
  auto drawn = Drawn(IconGlyph::Check, rect, 3, kNoFont);

  auto expected = Surface::Create(60, 50);
  gfx::Paint fill;
  fill.Color = kInk;
  fill.IsAntialias = true;
  expected->Canvas().Translate(5, 5);
  expected->Canvas().Scale(2);
  expected->Canvas().DrawPath(gfx::Path::FromSvgPathData(FluentIconData::Find(IconGlyph::Check)->PathData),
                              fill);
  EXPECT_EQ(drawn->ReadPixels(), expected->ReadPixels());
}

TEST(IconRenderer, BuiltInDrawingsStrokeWithTheGivenWidthWhateverTheSize) {
  // Toggle has a font code point: without the font it falls to its pill and dot.
  const Rect rect = Rect::FromLTRB(0, 0, 40, 40);
  Ink thin = InkOf(*Drawn(IconGlyph::Toggle, rect, 1, kNoFont));
  Ink thick = InkOf(*Drawn(IconGlyph::Toggle, rect, 3, kNoFont));
  // The pill spans y 16..24; a 3 px stroke reaches one pixel further out on each side than a 1 px one.
  EXPECT_EQ(thin.Top, 15);
  EXPECT_EQ(thin.Bottom, 24);
  EXPECT_EQ(thick.Top, 14);
  EXPECT_EQ(thick.Bottom, 25);

  // Mic has no code point, so it always uses its drawing: in (10, 20)-(50, 40) the square is side 20
  // at (20, 20), the capsule x 27.6-32.4 and y 22.4-31.2, the base at y 37.6 from x 27.2 to 32.8.
  auto mic = Drawn(IconGlyph::Mic, Rect::FromLTRB(10, 20, 50, 40), 1, IconFont::Typeface());
  Ink ink = InkOf(*mic);
  EXPECT_EQ(ink.Top, 21);
  EXPECT_EQ(ink.Bottom, 38);
  EXPECT_EQ(ink.Left, 24);                         // the cradle, x 24.8 less half a stroke
  EXPECT_EQ(ink.Right, 35);                        // x 35.2 plus half a stroke
  EXPECT_GT(mic->ReadPixel(27, 26).Alpha(), 100);  // the capsule's left side
  EXPECT_GT(mic->ReadPixel(32, 26).Alpha(), 100);  // its right side
  EXPECT_EQ(mic->ReadPixel(30, 26).Alpha(), 0);    // hollow inside
  EXPECT_GT(mic->ReadPixel(30, 37).Alpha(), 100);  // the base
}

TEST(IconRenderer, FontOnlyGlyphsNeedTheFont) {
  const Rect rect = Rect::FromLTRB(10, 10, 40, 40);
  EXPECT_TRUE(InkOf(*Drawn(IconGlyph::Map, rect, 1.6f, kNoFont)).Empty());
  EXPECT_FALSE(InkOf(*Drawn(IconGlyph::Map, rect, 1.6f, IconFont::Typeface())).Empty());
  // An unknown value draws nothing rather than failing.
  EXPECT_TRUE(InkOf(*Drawn(static_cast<IconGlyph>(500), rect, 1.6f, IconFont::Typeface())).Empty());
}

}  // namespace
}  // namespace tirsane
