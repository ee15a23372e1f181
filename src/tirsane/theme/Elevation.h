#pragma once

#include "tirsane/gfx/Rect.h"
#include "tirsane/theme/ShadowSpec.h"

namespace tirsane {

namespace gfx {
class Canvas;
}

class Elevation {
 public:
  // Draws the shadow of a rounded rectangle; the caller draws the surface itself on top.
  static void DrawShadow(gfx::Canvas& canvas, const gfx::Rect& rect, float cornerRadius,
                         const ShadowSpec& spec);
};

}  // namespace tirsane
