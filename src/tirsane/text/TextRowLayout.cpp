#include "tirsane/text/TextRowLayout.h"

#include <algorithm>

#include "base/Utf16.h"
#include "tirsane/text/detail/CodePointAdvances.h"

namespace tirsane {
namespace {

void WrapLine(std::u16string_view text, int line, int start, int end, float width,
              detail::CodePointAdvances& advances, std::vector<TextRow>& rows) {
  if (start == end) {
    rows.push_back({line, start, end, false});
    return;
  }
  int pos = start;
  while (pos < end) {
    float used = 0;
    int i = pos;
    while (i < end) {
      const char16_t unit = text[static_cast<std::size_t>(i)];
      char32_t codePoint = unit;
      int units = 1;
      if (i + 1 < end && base::SplitsPair(unit, text[static_cast<std::size_t>(i + 1)])) {
        codePoint = base::CombineSurrogates(unit, text[static_cast<std::size_t>(i + 1)]);
        units = 2;
      }
      const float advance = advances.Advance(codePoint);
      if (i > pos && used + advance > width) break;
      used += advance;
      i += units;
    }
    if (i >= end) {
      rows.push_back({line, pos, end, pos > start});
      return;
    }
    int cut = i;
    for (int j = i - 1; j > pos; --j) {
      if (text[static_cast<std::size_t>(j)] == u' ') {
        cut = j + 1;
        break;
      }
    }
    rows.push_back({line, pos, cut, pos > start});
    pos = cut;
  }
}

}  // namespace

std::vector<int> TextRowLayout::LineStarts(std::u16string_view text) {
  std::vector<int> starts{0};
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\n') starts.push_back(static_cast<int>(i + 1));
  }
  return starts;
}

int TextRowLayout::LineOf(const std::vector<int>& lineStarts, int index) {
  auto it = std::upper_bound(lineStarts.begin(), lineStarts.end(), index);
  return std::max(0, static_cast<int>(it - lineStarts.begin()) - 1);
}

int TextRowLayout::LineEnd(const std::vector<int>& lineStarts, int line, int textLength) {
  if (line + 1 < static_cast<int>(lineStarts.size()))
    return lineStarts[static_cast<std::size_t>(line + 1)] - 1;
  return textLength;
}

std::vector<TextRow> TextRowLayout::Build(std::u16string_view text, const std::vector<int>& lineStarts,
                                          const gfx::Font* wrapFont, float width) {
  std::vector<TextRow> rows;
  rows.reserve(lineStarts.size());
  const int length = static_cast<int>(text.size());
  const int lines = static_cast<int>(lineStarts.size());
  if (!wrapFont || !(width > 0)) {
    for (int line = 0; line < lines; ++line) {
      rows.push_back(
          {line, lineStarts[static_cast<std::size_t>(line)], LineEnd(lineStarts, line, length), false});
    }
    return rows;
  }
  detail::CodePointAdvances advances(*wrapFont);
  for (int line = 0; line < lines; ++line) {
    WrapLine(text, line, lineStarts[static_cast<std::size_t>(line)], LineEnd(lineStarts, line, length), width,
             advances, rows);
  }
  return rows;
}

int TextRowLayout::RowOf(const std::vector<TextRow>& rows, int index) {
  auto it = std::upper_bound(rows.begin(), rows.end(), index,
                             [](int value, const TextRow& row) { return value < row.Start; });
  return std::max(0, static_cast<int>(it - rows.begin()) - 1);
}

}  // namespace tirsane
