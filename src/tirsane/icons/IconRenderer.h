#pragma once

#include <memory>

#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Color.h"
#include "tirsane/gfx/Rect.h"
#include "tirsane/gfx/Typeface.h"
#include "tirsane/icons/IconGlyph.h"

namespace tirsane {

// The one way controls draw icons. A glyph is drawn from the icon font when it can be, else from its
// filled outline, else from its built-in strokes; a glyph with none of these draws nothing.
class IconRenderer {
 public:
  // Draws the glyph centred in the square of the rectangle's shorter side, in the colour. The stroke
  // width (pixels, not scaled with the icon) applies to built-in drawings only. Never throws for an
  // unknown glyph; an empty rectangle or None draws nothing.
  static void Draw(gfx::Canvas& canvas, IconGlyph glyph, const gfx::Rect& rect, gfx::Color color,
                   float strokeWidth);
  // As above with the given icon typeface instead of the embedded one; null draws without the font,
  // which is what a build without a readable icon font shows.
  static void Draw(gfx::Canvas& canvas, IconGlyph glyph, const gfx::Rect& rect, gfx::Color color,
                   float strokeWidth, const std::shared_ptr<gfx::Typeface>& iconTypeface);
};

}  // namespace tirsane
