#include "tirsane/controls/Rectangle.h"

#include "tirsane/gfx/Canvas.h"

namespace tirsane {

void Rectangle::OnDraw(gfx::Canvas& canvas) {
  if (auto fill = FillToDraw()) canvas.DrawRoundRect(Bounds(), cornerRadius_, cornerRadius_, *fill);
  if (auto outline = OutlineToDraw()) canvas.DrawRoundRect(Bounds(), cornerRadius_, cornerRadius_, *outline);
}

}  // namespace tirsane
