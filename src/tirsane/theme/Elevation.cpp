#include "tirsane/theme/Elevation.h"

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

}  // namespace tirsane
