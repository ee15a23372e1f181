#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "markup/patterns/PatternProblem.h"
#include "tirsane/layout/GridLength.h"

namespace markup {

struct PatternDocument;

// A pattern's track texts as toolkit track sizes, and its breakpoints applied to its columns.
class PatternRules {
 public:
  static std::vector<tirsane::GridLength> Rows(const PatternDocument& document);
  static std::vector<tirsane::GridLength> Columns(const PatternDocument& document);
  // Star columns always stay; fixed (pixel and auto) columns stay from the left while fewer than the
  // breakpoint's count are kept. A name the pattern does not list (exact text) keeps every column.
  static std::vector<tirsane::GridLength> ColumnsAt(const PatternDocument& document,
                                                    std::string_view breakpoint);
  // A text that does not parse becomes a one-star track, or, given a problem list, a problem and no
  // track.
  static std::vector<tirsane::GridLength> Tracks(const std::vector<std::optional<std::string>>& texts,
                                                 std::string_view label,
                                                 std::vector<PatternProblem>* problems = nullptr);
};

}  // namespace markup
