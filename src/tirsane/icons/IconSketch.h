#pragma once

#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Color.h"
#include "tirsane/icons/IconGlyph.h"

namespace tirsane {

// The built-in stroke drawings of glyphs, written on a unit grid over the square (ox, oy, side).
class IconSketch {
 public:
  // Draws the glyph's built-in drawing with round-capped strokes of the given width (not scaled with
  // the side). Returns false, drawing nothing, when the glyph has no built-in drawing.
  static bool Draw(gfx::Canvas& canvas, IconGlyph glyph, float ox, float oy, float side, gfx::Color color,
                   float strokeWidth);
};

}  // namespace tirsane
