#include "tirsane/theme/Elevation.h"

#include <algorithm>
#include <cmath>

#include "tirsane/gfx/Canvas.h"

namespace tirsane {

void Elevation::DrawShadow(gfx::Canvas& canvas, const gfx::Rect& rect, float cornerRadius,
                           const ShadowSpec& spec) {
  gfx::Paint paint = gfx::FillPaint(spec.AmbientColor);
  paint.BlurSigma = 0.5f * spec.AmbientBlur;
  canvas.DrawRoundRect(rect, cornerRadius, cornerRadius, paint);
  paint.Color = spec.KeyColor;
  paint.BlurSigma = 0.5f * spec.KeyBlur;
  canvas.DrawRoundRect(rect.Offset(0, spec.KeyOffsetY), cornerRadius, cornerRadius, paint);
}

void Elevation::DrawShadow(gfx::Canvas& canvas, const gfx::Rect& rect, float cornerRadius,
                           const ShadowSpec& spec, gfx::Color surface) {
  if (surface.Alpha() != 0xFF) {
    DrawShadow(canvas, rect, cornerRadius, spec);
    return;
  }
  // The surface covers whole the cross between its corners' boxes (a corner's curve never leaves its
  // box); a radius too large for the rectangle only makes the cross smaller.
  const gfx::Rect box = rect.Sorted();
  const float radius = std::isfinite(cornerRadius) ? std::max(0.0f, cornerRadius) : 0.0f;
  const int saved = canvas.Save();
  for (const gfx::Rect& arm : {box.Inflate(-radius, 0), box.Inflate(0, -radius)})
    if (!arm.IsEmpty()) canvas.ClipOutCovered(arm);
  DrawShadow(canvas, rect, cornerRadius, spec);
  canvas.RestoreToCount(saved);
}

}  // namespace tirsane
