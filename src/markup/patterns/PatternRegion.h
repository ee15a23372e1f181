#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "markup/patterns/PatternKind.h"

namespace markup {

// A named area of a pattern's grid and what fills it: the page (a slot), a system component or a
// code mount. Accepts, Max, Layout and Note describe the region for designers; nothing enforces them.
struct PatternRegion {
  std::string Name;
  PatternRegionKind Kind = PatternRegionKind::Slot;
  std::int32_t Row = 0;
  std::int32_t Column = 0;
  std::int32_t RowSpan = 1;
  std::int32_t ColumnSpan = 1;
  std::vector<std::string> Accepts;
  // Stated 0 makes the region optional; absent is not the same.
  std::optional<std::int32_t> Min;
  std::int32_t Max = 0;
  std::optional<std::string> Layout;
  std::optional<std::string> Note;
  std::optional<float> Padding;
  std::optional<float> PaddingTop;
  std::optional<float> PaddingHorizontal;
  std::optional<float> PaddingBottom;
  // A component id ("record-header") for a component region.
  std::optional<std::string> Component;
  // A published mount name ("view.filters") for a code region.
  std::optional<std::string> Mount;
  // Input name → literal text or a host-value token ("{view.title}"); keys match exactly.
  std::map<std::string, std::string> Inputs;
  bool Scroll = false;

  // Any of the four paddings present and above 0.
  bool HasPadding() const;
};

}  // namespace markup
