#pragma once

#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "tirsane/text/code/FoldRegion.h"

namespace tirsane {

// Finds the multi-line object and array regions of a JSON text and the lines folds leave visible.
// Tolerant of anything: brackets in strings and comments count for nothing, and unbalanced
// brackets just give fewer regions.
class JsonFolding {
 public:
  // Ordered by StartLine, then the region reaching furthest first.
  static std::vector<FoldRegion> Regions(std::string_view text);
  // The furthest-reaching region starting on the line.
  static std::optional<FoldRegion> RegionStartingAt(const std::vector<FoldRegion>& regions, int line);
  // Lines 0 … lineCount − 1 minus those hidden by folds whose start lines are in `folded`.
  static std::vector<int> VisibleLines(int lineCount, const std::vector<FoldRegion>& regions,
                                       const std::set<int>& folded);
};

}  // namespace tirsane
