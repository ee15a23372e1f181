/*
 * Finds the bracket pairs of a JSON text that span several lines and works out which lines stay
 * visible once some are folded. Regions scans the text once with a stack of open brackets and
 * returns a sorted list; RegionStartingAt searches that list by halves, and VisibleLines calls it
 * for folded lines, so both need the order Regions produces. Line numbers start at 0.
 */
#include "tirsane/text/code/JsonFolding.h"

#include <algorithm>
#include <utility>

namespace tirsane {

std::vector<FoldRegion> JsonFolding::Regions(std::string_view text) {
  std::vector<FoldRegion> regions;
  std::vector<std::pair<char, int>> stack;
  int line = 0;
  bool inString = false;
  bool skipNext = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (skipNext) {
        skipNext = false;
      } else if (c == '\n') {
        ++line;
        // A line feed closes the string, so brackets on later lines count again after a missing
        // quote.
        inString = false;
      } else if (c == '"') {
        inString = false;
      } else if (c == '\\') {
        skipNext = true;
      }
      continue;
    }
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (c == '/' && next == '/') {
      const auto lf = text.find('\n', i);
      if (lf == std::string_view::npos) break;
      // The loop's ++i then lands on the line feed.
      i = lf - 1;  // the line feed itself is counted below
      continue;
    }
    if (c == '/' && next == '*') {
      const auto close = text.find("*/", i + 2);
      const std::size_t end = close == std::string_view::npos ? text.size() : close + 2;
      // The jump below skips these line feeds, so they are counted here.
      line += static_cast<int>(std::count(text.begin() + static_cast<std::ptrdiff_t>(i),
                                          text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
      i = end - 1;
      continue;
    }
    switch (c) {
      case '\n':
        ++line;
        break;
      case '"':
        inString = true;
        break;
      case '{':
      case '[':
        stack.emplace_back(c, line);
        break;
      case '}':
      case ']':
        if (!stack.empty()) {
          const auto [open, startLine] = stack.back();
          stack.pop_back();
          // A pair on one line has nothing to hide. Brackets left open never reach this point and
          // give no region.
          if (startLine < line) regions.push_back({startLine, line, open});
        }
        break;
      default:
        break;
    }
  }
  std::stable_sort(regions.begin(), regions.end(), [](const FoldRegion& a, const FoldRegion& b) {
    return a.StartLine != b.StartLine ? a.StartLine < b.StartLine : a.EndLine > b.EndLine;
  });
  return regions;
}

std::optional<FoldRegion> JsonFolding::RegionStartingAt(const std::vector<FoldRegion>& regions, int line) {
  const auto it = std::lower_bound(regions.begin(), regions.end(), line,
                                   [](const FoldRegion& r, int l) { return r.StartLine < l; });
  if (it == regions.end() || it->StartLine != line) return std::nullopt;
  return *it;
}

std::vector<int> JsonFolding::VisibleLines(int lineCount, const std::vector<FoldRegion>& regions,
                                           const std::set<int>& folded) {
  std::vector<int> visible;
  // A negative count would turn into a huge size without the clamp.
  visible.reserve(static_cast<std::size_t>(std::max(lineCount, 0)));
  for (int line = 0; line < lineCount; ++line) {
    visible.push_back(line);
    if (!folded.contains(line)) continue;
    if (const auto region = RegionStartingAt(regions, line)) line = std::max(line, region->EndLine);
  }
  return visible;
}

}  // namespace tirsane
