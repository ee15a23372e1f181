#include "tirsane/controls/Arc.h"

#include <algorithm>

#include "tirsane/controls/detail/ShapePaint.h"
#include "tirsane/gfx/Canvas.h"

namespace tirsane {

gfx::Path Arc::BuildPath() const {
  const gfx::Rect& oval = Bounds();
  gfx::Path path;
  if (!closed_) {
    path.AddArc(oval, startAngle_, sweepAngle_);
    return path;
  }
  // A full sweep would collapse the slice onto its own edge.
  float sweep = std::clamp(sweepAngle_, -359.99f, 359.99f);
  path.MoveTo(oval.MidX(), oval.MidY());
  path.ArcTo(oval, startAngle_, sweep, false);
  path.Close();
  return path;
}

void Arc::OnDraw(gfx::Canvas& canvas) {
  gfx::Path path = BuildPath();
  if (closed_) {
    if (auto fill = detail::ShapeFill(*this, fill_)) canvas.DrawPath(path, *fill);
  }
  if (strokeWidth_ > 0) {
    gfx::Paint stroke = detail::ShapeStroke(*this, stroke_, strokeWidth_);
    stroke.Cap = gfx::StrokeCap::Round;
    canvas.DrawPath(path, stroke);
  }
}

}  // namespace tirsane
