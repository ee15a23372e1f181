#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "markup/patterns/PatternResizableTrack.h"

namespace markup {

// The tracks of a pattern as written. A track text is parsed only when the tracks are read; a JSON
// null in place of one is kept (as none) and reads then as a text that does not parse.
struct PatternGrid {
  std::vector<std::optional<std::string>> Rows;
  std::vector<std::optional<std::string>> Columns;
  float Gap = 0;
  std::vector<PatternResizableTrack> Resizable;
  // Breakpoint name ("desktop", "tablet", "phone") → fixed columns kept there; names match exactly.
  std::map<std::string, std::int32_t> Breakpoints;
};

}  // namespace markup
