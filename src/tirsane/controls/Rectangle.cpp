#include "tirsane/controls/Rectangle.h"

#include "tirsane/controls/detail/ShapePaint.h"
#include "tirsane/gfx/Canvas.h"

namespace tirsane {

void Rectangle::OnDraw(gfx::Canvas& canvas) {
  if (auto fill = detail::ShapeFill(*this, fill_)) {
    canvas.DrawRoundRect(Bounds(), cornerRadius_, cornerRadius_, *fill);
  }
  if (strokeWidth_ > 0) {
    canvas.DrawRoundRect(Bounds(), cornerRadius_, cornerRadius_,
                         detail::ShapeStroke(*this, stroke_, strokeWidth_));
  }
}

}  // namespace tirsane
