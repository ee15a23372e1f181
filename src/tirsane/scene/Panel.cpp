/*
 * Fills the panel's bounds with whatever colour ResolveBackground gives, so a subclass can change
 * the fill by overriding that alone.
 */
#include "tirsane/scene/Panel.h"

#include "tirsane/gfx/Canvas.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

gfx::Color Panel::ResolveBackground(const ColorTokens&) const {
  return background_.value_or(gfx::Color(0x00FFFFFF));
}

void Panel::OnDraw(gfx::Canvas& canvas) {
  gfx::Color color = ResolveBackground(Theme::Current()->Colors);
  // Zero alpha, the result without a background, needs no draw call.
  if (color.Alpha() == 0) return;
  gfx::Paint paint;
  paint.Color = color;
  paint.IsAntialias = cornerRadius_ > 0;
  if (cornerRadius_ > 0) {
    canvas.DrawRoundRect(Bounds(), cornerRadius_, cornerRadius_, paint);
  } else {
    canvas.DrawRect(Bounds(), paint);
  }
}

}  // namespace tirsane
