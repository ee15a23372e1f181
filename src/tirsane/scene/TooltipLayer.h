#pragma once

#include <string_view>

#include "tirsane/gfx/Point.h"
#include "tirsane/gfx/Rect.h"

namespace tirsane {

namespace gfx {
class Canvas;
}

// Draws the scene's tooltip: a small card near the pointer, kept inside the viewport, faded as a whole.
class TooltipLayer {
 public:
  static constexpr float FontSize = 12.5f;
  static constexpr float Height = 26;

  // opacity 0..1.
  static void Draw(gfx::Canvas& canvas, std::string_view text, gfx::Point pointer, const gfx::Rect& viewport,
                   float opacity);
  // The card for a text of that width: right of and below the pointer, shifted left to stay 4 px inside
  // the viewport (never past its left edge + 4), and above the pointer when there is no room below.
  static gfx::Rect Box(float textWidth, gfx::Point pointer, const gfx::Rect& viewport);
};

}  // namespace tirsane
