/*
 * Cuts a line of text so that it and an ellipsis fit a width. Both fitting methods first return
 * the text unchanged if it fits whole, then set aside the ellipsis's width and look for a prefix
 * that fits the rest. FitAtWord tries the spaces from the right and falls back to Fit, which adds
 * up whole text elements from the left.
 */
#include "tirsane/text/TextElide.h"

#include <vector>

#include "base/Text.h"
#include "base/Utf16.h"
#include "tirsane/text/GlyphFallback.h"

namespace tirsane {

namespace {

constexpr std::string_view kEllipsis = "\u2026";
constexpr float kFitSlack = 1.0f / 256;

// Takes one tail off per call, so the caller loops: for "one, two" cut at the space, the comma
// goes too and "one…" is left.
bool IsTrailingTrim(std::string_view text, std::size_t& cut) {
  for (std::string_view tail : {" ", ",", ";", ":", ".", "\u2026"}) {
    if (cut >= tail.size() && text.substr(cut - tail.size(), tail.size()) == tail) {
      cut -= tail.size();
      return true;
    }
  }
  return false;
}

}  // namespace

std::vector<std::string_view> TextElide::TextElements(std::string_view text) {
  std::vector<std::string_view> elements;
  std::vector<int> boundaries = base::GraphemeBoundaries(text);
  std::size_t offset = 0;
  int units = 0;
  for (std::size_t i = 1; i < boundaries.size(); ++i) {
    std::size_t start = offset;
    // The boundaries count UTF-16 units while the views need bytes, so the text is decoded until
    // the units reach the next boundary.
    while (units < boundaries[i] && offset < text.size()) {
      units += base::Utf16Units(base::DecodeUtf8(text, offset));
    }
    elements.push_back(text.substr(start, offset - start));
  }
  return elements;
}

std::optional<std::string> TextElide::Fit(std::string_view text, const gfx::Font& font, float maxWidth) {
  if (text.empty()) return std::string(text);
  if (maxWidth <= 0) return std::nullopt;
  // An element sized to its text away from the origin gets back a width a float rounding short of
  // the measure (right minus left); a sliver far below a pixel is no reason to elide.
  maxWidth += kFitSlack;
  if (GlyphFallback::Measure(text, font) <= maxWidth) return std::string(text);
  float room = maxWidth - GlyphFallback::Measure(kEllipsis, font);
  if (room <= 0) return std::nullopt;

  float sum = 0;
  std::size_t fitted = 0;  // bytes of whole text elements that fit
  for (std::string_view element : TextElements(text)) {
    float width = GlyphFallback::Measure(element, font);
    if (sum + width > room) break;
    sum += width;
    fitted += element.size();
  }
  if (fitted == 0) return std::nullopt;
  return std::string(text.substr(0, fitted)) + std::string(kEllipsis);
}

std::optional<std::string> TextElide::FitAtWord(std::string_view text, const gfx::Font& font,
                                                float maxWidth) {
  if (text.empty()) return std::string(text);
  if (maxWidth <= 0) return std::nullopt;
  maxWidth += kFitSlack;
  if (GlyphFallback::Measure(text, font) <= maxWidth) return std::string(text);
  float room = maxWidth - GlyphFallback::Measure(kEllipsis, font);
  if (room <= 0) return std::nullopt;

  // Stopping at 0 matters: space - 1 would wrap round and the search would start again from the
  // end.
  for (std::size_t space = text.rfind(' '); space != std::string_view::npos && space > 0;
       space = text.rfind(' ', space - 1)) {
    std::size_t cut = space;
    while (cut > 0 && IsTrailingTrim(text, cut)) {
    }
    std::string_view word = text.substr(0, cut);
    // A prefix that was all spaces and marks is empty by now and is passed over.
    if (!word.empty() && GlyphFallback::Measure(word, font) <= room) {
      return std::string(word) + std::string(kEllipsis);
    }
  }
  return Fit(text, font, maxWidth);
}

}  // namespace tirsane
