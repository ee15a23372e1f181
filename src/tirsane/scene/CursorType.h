/*
 * Lists the mouse cursor shapes, with fixed values from 0 to 5.
 */
#pragma once

#include <cstdint>

namespace tirsane {

enum class CursorType : std::int32_t {
  Arrow = 0,
  Hand = 1,
  IBeam = 2,
  ResizeHorizontal = 3,
  ResizeVertical = 4,
  Crosshair = 5
};

}  // namespace tirsane
