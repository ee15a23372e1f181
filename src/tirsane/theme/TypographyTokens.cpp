/*
 * Takes the six faces from FontDefaults and turns them into configured fonts. Each style function
 * passes its face to Make, which applies Scale and then Configure. Scale and the rendering
 * settings are read on each call, so a change affects only fonts made afterwards.
 */
#include "tirsane/theme/TypographyTokens.h"

#include "tirsane/theme/FontDefaults.h"

namespace tirsane {

TypographyTokens::TypographyTokens()
    : Typeface(FontDefaults::Typeface()),
      BoldTypeface(FontDefaults::BoldTypeface()),
      FixedPitchTypeface(FontDefaults::FixedPitchTypeface()),
      SemiBoldTypeface(FontDefaults::SemiBoldTypeface()),
      ItalicTypeface(FontDefaults::ItalicTypeface()),
      BoldItalicTypeface(FontDefaults::BoldItalicTypeface()) {}

gfx::Font TypographyTokens::Make(const std::shared_ptr<gfx::Typeface>& face, float size) const {
  // Callers pass unscaled sizes: 13 at Scale 1.5 gives a font of 19.5.
  return Configure(gfx::Font(face, size * Scale));
}

gfx::Font TypographyTokens::Font(float size) const {
  return Make(Typeface, size);
}

gfx::Font TypographyTokens::BoldFont(float size) const {
  return Make(BoldTypeface, size);
}

gfx::Font TypographyTokens::SemiBoldFont(float size) const {
  return Make(SemiBoldTypeface, size);
}

gfx::Font TypographyTokens::ItalicFont(float size) const {
  return Make(ItalicTypeface, size);
}

gfx::Font TypographyTokens::BoldItalicFont(float size) const {
  return Make(BoldItalicTypeface, size);
}

gfx::Font TypographyTokens::FixedPitchFont(float size) const {
  return Make(FixedPitchTypeface, size);
}

// Leaves the size alone, so a font handed straight to this method does not get Scale.
gfx::Font TypographyTokens::Configure(gfx::Font font) const {
  font.SetSubpixel(Subpixel);
  font.SetHinting(Hinting);
  font.SetEdging(Edging);
  return font;
}

}  // namespace tirsane
