#pragma once

#include <string>

namespace markup {

// A part of a pattern that did not read, for a caller that wants a report rather than a best-effort
// grid: "pattern-track" at "grid.columns[2]" with the track parser's sentence.
struct PatternProblem {
  std::string Code;
  std::string Where;
  std::string Message;

  bool operator==(const PatternProblem&) const = default;
  std::string ToString() const;
};

}  // namespace markup
