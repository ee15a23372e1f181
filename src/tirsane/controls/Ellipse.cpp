#include "tirsane/controls/Ellipse.h"

#include "tirsane/controls/detail/ShapePaint.h"
#include "tirsane/gfx/Canvas.h"

namespace tirsane {

void Ellipse::OnDraw(gfx::Canvas& canvas) {
  if (auto fill = detail::ShapeFill(*this, fill_)) canvas.DrawOval(Bounds(), *fill);
  if (strokeWidth_ > 0) canvas.DrawOval(Bounds(), detail::ShapeStroke(*this, stroke_, strokeWidth_));
}

}  // namespace tirsane
