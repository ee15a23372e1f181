#pragma once

#include <cstdint>

#include "tirsane/gfx/Point.h"
#include "tirsane/scene/Key.h"

namespace tirsane {

// The window host maps any other mouse button to Left.
enum class PointerButton : std::int32_t { Left = 0, Right = 1, Middle = 2 };

// What every pointer handler receives. Pointer moves carry Left and no modifiers.
struct PointerEvent {
  gfx::Point Position;  // scene coordinates
  PointerButton Button = PointerButton::Left;
  KeyModifiers Modifiers = KeyModifiers::None;

  bool operator==(const PointerEvent&) const = default;
};

}  // namespace tirsane
