#pragma once

#include "tirsane/gfx/Color.h"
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
  // The same under a surface filled with `surface`. An opaque one hides every pixel it covers whole,
  // so the shadow is left out there: only the rim round the surface is blended.
  static void DrawShadow(gfx::Canvas& canvas, const gfx::Rect& rect, float cornerRadius,
                         const ShadowSpec& spec, gfx::Color surface);
};

}  // namespace tirsane
