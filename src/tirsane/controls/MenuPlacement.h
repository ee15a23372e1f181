#pragma once

#include <cstdint>

namespace tirsane {

// Where a menu popup opens relative to what opened it.
enum class MenuPlacement : std::int32_t {
  // Below the anchor element, left edges aligned.
  BelowLeft = 0,
  // Beside the anchor element: a sub-menu beside its row.
  Beside = 1,
  // At the anchor point: context menus.
  AtPoint = 2,
  // Below the anchor element, right edges aligned.
  BelowRight = 3,
};

}  // namespace tirsane
