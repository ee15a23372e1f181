#include "tirsane/text/TextWrap.h"

#include "base/Text.h"
#include "tirsane/text/GlyphFallback.h"
#include "tirsane/text/TextElide.h"

namespace tirsane {
namespace {

// Cuts a word too wide for the line into pieces that fit, each at least one character; the last piece
// is returned so that the words after it can join its line.
std::string BreakWord(std::string_view word, const gfx::Font& font, float width,
                      std::vector<std::string>& lines) {
  const std::vector<std::string_view> elements = TextElide::TextElements(word);
  std::size_t start = 0;  // first element of the piece being filled
  float sum = 0;
  auto piece = [&](std::size_t from, std::size_t to) {
    const char* first = elements[from].data();
    const char* last = elements[to - 1].data() + elements[to - 1].size();
    return std::string_view(first, static_cast<std::size_t>(last - first));
  };
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const float w = GlyphFallback::Measure(elements[i], font);
    if (i > start && sum + w > width) {
      // The characters' widths summed can differ from the piece shaped whole (kerning): trust the latter.
      std::size_t end = i;
      while (end - start > 1 && GlyphFallback::Measure(piece(start, end), font) > width) --end;
      lines.emplace_back(piece(start, end));
      start = end;
      sum = 0;
      for (std::size_t k = start; k < i; ++k) sum += GlyphFallback::Measure(elements[k], font);
    }
    sum += w;
  }
  return std::string(piece(start, elements.size()));
}

}  // namespace

std::vector<std::string> TextWrap::Wrap(std::string_view paragraph, const gfx::Font& font, float width) {
  std::vector<std::string> lines;
  if (width <= 0) return lines;
  const std::vector<std::string> words =
      base::Split(paragraph, U' ', base::StringSplitOptions::RemoveEmptyEntries);
  std::string current;
  for (const std::string& word : words) {
    if (!current.empty()) {
      std::string candidate = current + " " + word;
      if (GlyphFallback::Measure(candidate, font) <= width) {
        current = std::move(candidate);
        continue;
      }
      lines.push_back(std::move(current));
    }
    current = GlyphFallback::Measure(word, font) <= width ? word : BreakWord(word, font, width, lines);
  }
  lines.push_back(std::move(current));
  return lines;
}

std::vector<std::string_view> TextWrap::SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

}  // namespace tirsane
