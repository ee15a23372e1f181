/*
 * Draws one path from BuildPath, either as an open stroke or as a slice that is filled first and
 * outlined on top.
 */
#include "tirsane/controls/Arc.h"

#include <algorithm>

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
  // Starting at the centre makes ArcTo add the first straight edge, and Close adds the second; the
  // open arc has neither.
  path.MoveTo(oval.MidX(), oval.MidY());
  path.ArcTo(oval, startAngle_, sweep, false);
  path.Close();
  return path;
}

void Arc::OnDraw(gfx::Canvas& canvas) {
  gfx::Path path = BuildPath();
  if (closed_) {
    if (auto fill = FillToDraw()) canvas.DrawPath(path, *fill);
  }
  if (auto outline = OutlineToDraw()) {
    outline->Cap = gfx::StrokeCap::Round;
    canvas.DrawPath(path, *outline);
  }
}

}  // namespace tirsane
