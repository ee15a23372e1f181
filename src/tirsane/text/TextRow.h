#pragma once

#include <cstdint>
#include <string>

namespace tirsane {

// One visual row of a multi-line text: a whole line, or one piece of a soft-wrapped line. Start and End
// are UTF-16 indices into the text (End exclusive); a line's "\n" is never part of a row.
struct TextRow {
  std::int32_t Line = 0;
  std::int32_t Start = 0;
  std::int32_t End = 0;
  // True for every row of a wrapped line after its first.
  bool IsContinuation = false;

  std::int32_t Length() const { return End - Start; }
  bool operator==(const TextRow&) const = default;
  std::string ToString() const;
};

}  // namespace tirsane
