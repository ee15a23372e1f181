/*
 * Paints the fill first and the outline over it, each only when there is one.
 */
#include "tirsane/controls/Ellipse.h"

#include "tirsane/gfx/Canvas.h"

namespace tirsane {

void Ellipse::OnDraw(gfx::Canvas& canvas) {
  if (auto fill = FillToDraw()) canvas.DrawOval(Bounds(), *fill);
  if (auto outline = OutlineToDraw()) canvas.DrawOval(Bounds(), *outline);
}

}  // namespace tirsane
