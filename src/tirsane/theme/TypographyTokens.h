#pragma once

#include <memory>

#include "tirsane/gfx/Font.h"
#include "tirsane/gfx/Typeface.h"

namespace tirsane {

// Typefaces, rendering settings and the size ramp (logical pixels, smallest first).
struct TypographyTokens {
  TypographyTokens();

  std::shared_ptr<gfx::Typeface> Typeface;
  std::shared_ptr<gfx::Typeface> BoldTypeface;
  std::shared_ptr<gfx::Typeface> FixedPitchTypeface;
  std::shared_ptr<gfx::Typeface> SemiBoldTypeface;
  std::shared_ptr<gfx::Typeface> ItalicTypeface;
  std::shared_ptr<gfx::Typeface> BoldItalicTypeface;
  // Multiplies every size asked of the font functions.
  float Scale = 1;
  gfx::FontHinting Hinting = gfx::FontHinting::Normal;
  gfx::FontEdging Edging = gfx::FontEdging::Antialias;
  bool Subpixel = true;

  float Caption = 12;
  float Body = 13;
  float BodyLarge = 14;
  float Subtitle = 16;
  float Title = 20;
  float TitleLarge = 24;
  float Display = 32;

  // A font of the matching face at size × Scale, configured.
  gfx::Font Font(float size) const;
  gfx::Font BoldFont(float size) const;
  gfx::Font SemiBoldFont(float size) const;
  gfx::Font ItalicFont(float size) const;
  gfx::Font BoldItalicFont(float size) const;
  gfx::Font FixedPitchFont(float size) const;
  // Applies Subpixel, Hinting and Edging.
  gfx::Font Configure(gfx::Font font) const;

 private:
  gfx::Font Make(const std::shared_ptr<gfx::Typeface>& face, float size) const;
};

}  // namespace tirsane
