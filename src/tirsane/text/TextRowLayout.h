#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "tirsane/gfx/Font.h"
#include "tirsane/text/TextRow.h"

namespace tirsane {

// Line index and visual rows of a plain text with "\n" between lines, in UTF-16 code units.
class TextRowLayout {
 public:
  // 0, then the index after every "\n".
  static std::vector<int> LineStarts(std::u16string_view text);
  // The last line whose start is at most `index`.
  static int LineOf(const std::vector<int>& lineStarts, int index);
  // Exclusive of the line's "\n"; the text length for the last line.
  static int LineEnd(const std::vector<int>& lineStarts, int line, int textLength);

  // One row per line, or with a font and a width above 0 each line soft-wrapped to the width: code
  // points are measured one by one (a pair as one), the first always fits, and a row that must be cut
  // ends after the last space in it (the space stays on the upper row) or, with none, after the
  // characters that fit.
  static std::vector<TextRow> Build(std::u16string_view text, const std::vector<int>& lineStarts,
                                    const gfx::Font* wrapFont, float width);
  // Brings `lineStarts` and `rows` (as Build made them for the text before) to the text after an edit
  // that made [at, at + removed) of it the `inserted` units now at `at` of `text`: the lines the edit
  // touched are wrapped again, and the rows and starts after them only move, so an edit costs what it
  // changed and a shift of the indices after it, not a wrap of the whole text.
  static void Patch(std::u16string_view text, int at, int removed, int inserted, std::vector<int>& lineStarts,
                    std::vector<TextRow>* rows, const gfx::Font* wrapFont, float width);
  // The last row whose start is at most `index`; 0 when none. An index at a wrap point belongs to the
  // next row.
  static int RowOf(const std::vector<TextRow>& rows, int index);
};

}  // namespace tirsane
