/*
 * Turns a text into line starts and then into visual rows, and repairs both after an edit. Build
 * and Patch share AppendRows, so a patched line is wrapped by the same code as a freshly built
 * one. Lines and rows are kept in ascending order, which the binary searches in LineOf, RowOf and
 * Patch rely on.
 */
#include "tirsane/text/TextRowLayout.h"

#include <algorithm>

#include "base/Utf16.h"
#include "tirsane/text/detail/CodePointAdvances.h"

namespace tirsane {
namespace {

void WrapLine(std::u16string_view text, int line, int start, int end, float width,
              detail::CodePointAdvances& advances, std::vector<TextRow>& rows) {
  // An empty line still gets a row, so every line has at least one.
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
      // The first code point is taken even when too wide; otherwise the row would be empty and pos
      // would never move.
      if (i > pos && used + advance > width) break;
      used += advance;
      i += units;
    }
    if (i >= end) {
      rows.push_back({line, pos, end, pos > start});
      return;
    }
    // Without a space past pos, the row ends where the fitting stopped. For "ab cd" at width 4 and
    // advances of 1, i stops at 4, the space at 2 gives a cut of 3, and the rows are [0, 3) and
    // [3, 5).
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
  // A final "\n" starts an empty last line: "a\n" gives 0 and 2.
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

namespace {

// The rows of lines [first, last] of the text, wrapped as Build wraps them.
void AppendRows(std::u16string_view text, const std::vector<int>& lineStarts, int first, int last,
                const gfx::Font* wrapFont, float width, std::vector<TextRow>& rows) {
  const int length = static_cast<int>(text.size());
  // The negated test also sends a NaN width here, to unwrapped rows.
  if (!wrapFont || !(width > 0)) {
    for (int line = first; line <= last; ++line)
      rows.push_back({line, lineStarts[static_cast<std::size_t>(line)],
                      TextRowLayout::LineEnd(lineStarts, line, length), false});
    return;
  }
  detail::CodePointAdvances advances(*wrapFont);
  for (int line = first; line <= last; ++line)
    WrapLine(text, line, lineStarts[static_cast<std::size_t>(line)],
             TextRowLayout::LineEnd(lineStarts, line, length), width, advances, rows);
}

}  // namespace

void TextRowLayout::Patch(std::u16string_view text, int at, int removed, int inserted,
                          std::vector<int>& lineStarts, std::vector<TextRow>* rows, const gfx::Font* wrapFont,
                          float width) {
  const int delta = inserted - removed;
  const int first = LineOf(lineStarts, at);
  const int lastBefore = LineOf(lineStarts, at + removed);
  // Starts after a removed "\n" go, later ones move, and every inserted "\n" starts a line.
  std::vector<int> added;
  for (int i = at; i < at + inserted; ++i)
    if (text[static_cast<std::size_t>(i)] == u'\n') added.push_back(i + 1);
  const auto begin = lineStarts.begin() + first + 1;
  const auto end = lineStarts.begin() + lastBefore + 1;
  // Must run before the erase, which makes these iterators invalid; the added starts are already
  // positions in the new text and are not moved.
  for (auto it = end; it != lineStarts.end(); ++it) *it += delta;
  lineStarts.insert(lineStarts.erase(begin, end), added.begin(), added.end());
  const int lastAfter = first + static_cast<int>(added.size());
  if (!rows) return;
  auto byLine = [](const TextRow& row, int line) { return row.Line < line; };
  const auto from = std::lower_bound(rows->begin(), rows->end(), first, byLine);
  const auto to = std::lower_bound(from, rows->end(), lastBefore + 1, byLine);
  std::vector<TextRow> wrapped;
  AppendRows(text, lineStarts, first, lastAfter, wrapFont, width, wrapped);
  // Kept as an index because the insert may reallocate the rows.
  const auto after = rows->erase(from, to) - rows->begin();
  rows->insert(rows->begin() + after, wrapped.begin(), wrapped.end());
  const int lineShift = lastAfter - lastBefore;
  for (auto it = rows->begin() + after + static_cast<std::ptrdiff_t>(wrapped.size()); it != rows->end();
       ++it) {
    it->Line += lineShift;
    it->Start += delta;
    it->End += delta;
  }
}

std::vector<TextRow> TextRowLayout::Build(std::u16string_view text, const std::vector<int>& lineStarts,
                                          const gfx::Font* wrapFont, float width) {
  std::vector<TextRow> rows;
  rows.reserve(lineStarts.size());
  AppendRows(text, lineStarts, 0, static_cast<int>(lineStarts.size()) - 1, wrapFont, width, rows);
  return rows;
}

int TextRowLayout::RowOf(const std::vector<TextRow>& rows, int index) {
  auto it = std::upper_bound(rows.begin(), rows.end(), index,
                             [](int value, const TextRow& row) { return value < row.Start; });
  return std::max(0, static_cast<int>(it - rows.begin()) - 1);
}

}  // namespace tirsane
