#pragma once

#include <memory>
#include <string_view>

#include "tirsane/gfx/FontStyle.h"
#include "tirsane/gfx/Typeface.h"

namespace tirsane::gfx {

// The system's fonts, through fontconfig. Safe to call from any thread.
class FontManager {
 public:
  // A typeface of that family in the closest style, or null when the family is not installed.
  // Generic names (sans-serif, serif, monospace, emoji, ...) take whatever the system maps them to.
  static std::shared_ptr<Typeface> MatchFamilyStyle(std::string_view family, FontStyle style);
  // A typeface with a glyph for the code point, the closest to the family and style first; null when no
  // installed font has one. Pictographic emoji prefer a colour emoji font.
  static std::shared_ptr<Typeface> MatchFamilyStyleCharacter(std::string_view family, FontStyle style,
                                                             char32_t codepoint);
};

}  // namespace tirsane::gfx
