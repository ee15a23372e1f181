/*
 * Strokes a single line through the middle of the bounds, from edge to edge in the direction of
 * the orientation.
 */
#include "tirsane/controls/Separator.h"

#include "tirsane/gfx/Canvas.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

void Separator::OnDraw(gfx::Canvas& canvas) {
  const ColorTokens& colors = Theme::Current()->Colors;
  gfx::Paint paint;
  paint.Style = gfx::PaintStyle::Stroke;
  paint.StrokeWidth = thickness_;
  paint.Cap = gfx::StrokeCap::Butt;
  // A colour set by the caller applies only while enabled; otherwise BorderDisabled replaces it.
  paint.Color = IsEffectivelyEnabled() ? color_.value_or(colors.Border) : colors.BorderDisabled;
  const gfx::Rect& b = Bounds();
  if (orientation_ == tirsane::Orientation::Vertical) {
    canvas.DrawLine(b.MidX(), b.Top, b.MidX(), b.Bottom, paint);
  } else {
    canvas.DrawLine(b.Left, b.MidY(), b.Right, b.MidY(), paint);
  }
}

}  // namespace tirsane
