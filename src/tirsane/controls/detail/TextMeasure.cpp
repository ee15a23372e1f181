/*
 * Measures text up to UTF-16 positions, for lines held as UTF-8, and detects positions inside a
 * surrogate pair.
 */
#include "tirsane/controls/detail/TextMeasure.h"

#include <algorithm>

#include "base/Utf16.h"

namespace tirsane::detail {

std::vector<float> PrefixWidths(std::string_view text, const gfx::Font& font) {
  std::vector<float> widths{0.0f};
  std::size_t offset = 0;
  while (offset < text.size()) {
    const char32_t cp = base::DecodeUtf8(text, offset);
    // Each prefix is measured whole, as summed character widths could miss kerning.
    const float width = font.MeasureText(text.substr(0, offset));
    // A pair adds two entries: "a" plus an emoji gives 0, a, a and the full width, four entries
    // for positions 0 to 3.
    if (base::Utf16Units(cp) == 2) widths.push_back(widths.back());
    widths.push_back(width);
  }
  return widths;
}

float PrefixWidth(std::string_view text, int units, const gfx::Font& font) {
  if (units <= 0) return 0;
  return font.MeasureText(base::Utf16Substring(text, 0, std::min(units, base::Utf16Length(text))));
}

bool SplitsPair(std::u16string_view text, int index) {
  // Either end of the text has a unit on one side only, so no pair can be split there.
  if (index <= 0 || index >= static_cast<int>(text.size())) return false;
  const char16_t before = text[static_cast<std::size_t>(index - 1)];
  const char16_t at = text[static_cast<std::size_t>(index)];
  return base::SplitsPair(before, at);
}

}  // namespace tirsane::detail
