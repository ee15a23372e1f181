#pragma once

#include <string_view>

#include "tirsane/text/RichTextRun.h"

namespace tirsane::markdown::detail {

// Splits one block's inline text into styled runs: code spans, emphasis, strike-through, links, bare
// addresses and escapes. Unmatched delimiters stay text. The text may come from a model, so the scan
// is linear: brackets are matched in one stack pass, the next ")" and every run's end are tabled, and a
// failed search for a closing delimiter is remembered for the rest of its scan.
class InlineParser {
 public:
  // Emphasis and link labels nest at most this deep; deeper delimiters stay text.
  static constexpr int kMaxDepth = 32;

  // The runs, empty ones dropped and neighbours of equal style and address merged.
  static RichTextRuns Parse(std::string_view text);
};

}  // namespace tirsane::markdown::detail
