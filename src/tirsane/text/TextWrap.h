#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tirsane/gfx/Font.h"

namespace tirsane {

// Greedy line breaking of plain text, measured as GlyphFallback draws: at spaces, and inside a word only
// where the word alone is wider than the line, between user-perceived characters. No line is ever
// wider than the width unless a single character is.
class TextWrap {
 public:
  // One paragraph (no line breaks in it) as lines; runs of spaces collapse into the breaks. A paragraph
  // without words is one empty line; a width of 0 or less gives no lines.
  static std::vector<std::string> Wrap(std::string_view paragraph, const gfx::Font& font, float width);
  // The lines of a text: CR LF, LF and CR each end one.
  static std::vector<std::string_view> SplitLines(std::string_view text);
};

}  // namespace tirsane
