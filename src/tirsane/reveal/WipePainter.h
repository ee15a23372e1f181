#pragma once

#include <cstdint>

#include "tirsane/gfx/Rect.h"
#include "tirsane/reveal/WipeDirection.h"
#include "tirsane/reveal/WipeStyle.h"

namespace tirsane::gfx {
class Canvas;
class Image;
}  // namespace tirsane::gfx

namespace tirsane::reveal {

// Draws an image of content through the pieces of a content wipe.
class WipePainter {
 public:
  WipePainter() = delete;

  // `content` holds the area of `bounds` rendered at `scale` pixels per unit, its top-left pixel at
  // the bounds' top-left corner. Argument errors naming "canvas" or "content" for null.
  static void Paint(gfx::Canvas* canvas, const gfx::Image* content, const gfx::Rect& bounds, float progress,
                    WipeStyle style, float scale, WipeDirection direction, std::int32_t seed);
};

}  // namespace tirsane::reveal
