#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tirsane/gfx/Font.h"

namespace tirsane {

// Shortens a line of text with an ellipsis ("…") to fit a width, measuring as GlyphFallback draws.
class TextElide {
 public:
  // The text when it fits (or is empty); else the longest prefix of whole user-perceived characters
  // plus the ellipsis; nothing when not even one character and the ellipsis fit.
  static std::optional<std::string> Fit(std::string_view text, const gfx::Font& font, float maxWidth);
  // Like Fit, but cuts at the last word boundary that fits, dropping trailing punctuation before the
  // ellipsis; Fit when no boundary works.
  static std::optional<std::string> FitAtWord(std::string_view text, const gfx::Font& font, float maxWidth);
  // The user-perceived characters (grapheme clusters) of the text, as views into it.
  static std::vector<std::string_view> TextElements(std::string_view text);
};

}  // namespace tirsane
