/*
 * Strokes one line between the end points that LineEnds derives from the bounds and direction.
 */
#include "tirsane/controls/Line.h"

#include "tirsane/controls/detail/ShapePaint.h"
#include "tirsane/gfx/Canvas.h"

namespace tirsane {

void Line::OnDraw(gfx::Canvas& canvas) {
  if (strokeWidth_ <= 0) return;
  gfx::Paint paint = detail::ShapeStroke(*this, stroke_, strokeWidth_);
  paint.Cap = gfx::StrokeCap::Round;
  // A dash length of 10 gives dashes of 10 and gaps of 6.
  if (dashLength_ > 0) paint.PathEffect = gfx::PathEffect::CreateDash({dashLength_, dashLength_ * 0.6f}, 0);
  LineEnds ends = LineEnds::Across(Bounds(), direction_);
  canvas.DrawLine(ends.Start.X, ends.Start.Y, ends.End.X, ends.End.Y, paint);
}

}  // namespace tirsane
