#pragma once

#include <cstdint>

namespace tirsane {

// How an element places its children, for tools that edit trees (the catalogue, markup editors).
enum class ChildLayoutStyle : std::int32_t {
  Slot = 0,     // one slot per child, the element's own rule
  Free = 1,     // children keep the rectangles they are given
  Stacked = 2,  // one after another
  Flow = 3,     // wrapped lines
  Cells = 4,    // grid cells
};

}  // namespace tirsane
