#pragma once

#include <string>

namespace tirsane {

// A foldable bracket region of a JSON text: the lines of its opening and closing bracket.
struct FoldRegion {
  int StartLine = 0;
  int EndLine = 0;
  char Open = '{';

  // The lines a fold hides: the inner lines and the closing line.
  int HiddenLines() const { return EndLine > StartLine ? EndLine - StartLine : 0; }
  char Close() const { return Open == '[' ? ']' : '}'; }

  bool operator==(const FoldRegion&) const = default;
  std::string ToString() const;
};

}  // namespace tirsane
