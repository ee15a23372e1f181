/*
 * Eases a hover value in Update, gives all children the same padded rectangle in Layout, and
 * paints in OnDraw from back to front: shadow, the base panel, then the border. The hover value
 * does nothing but blend the shadow, so it has no visible effect on a card that is not elevated.
 */
#include "tirsane/controls/Card.h"

#include <algorithm>

#include "tirsane/animation/Animation.h"
#include "tirsane/controls/detail/ControlVisuals.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/theme/Elevation.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

void Card::Update(float elapsedSeconds) {
  hover_ = detail::EaseState(hover_, raiseOnHover_ && IsHovered(), elapsedSeconds);
  Panel::Update(elapsedSeconds);
}

void Card::Layout() {
  const gfx::Rect& b = Bounds();
  // Each axis falls back to the common padding by itself: paddingX_ 20 with padding_ 14 insets 20
  // at the sides and 14 above and below.
  float px = paddingX_.value_or(padding_);
  float py = paddingY_.value_or(padding_);
  // Clamped at zero so a card smaller than its padding gives no negative size: width 20 with
  // padding 14 would be -8.
  gfx::Rect inner = gfx::Rect::FromXYWH(b.Left + px, b.Top + py, std::max(0.0f, b.Width() - 2 * px),
                                        std::max(0.0f, b.Height() - 2 * py));
  for (const auto& child : Children()) {
    Place(*child, inner);
    child->SetPlacedThisFrame(true);
  }
  Panel::Layout();
}

void Card::OnDraw(gfx::Canvas& canvas) {
  auto theme = Theme::Current();
  const gfx::Rect& b = Bounds();
  float radius = CornerRadius();
  if (elevated_) {
    ShadowSpec shadow = theme->Shadows.Elevation1;
    // Below 0.05 the resting shadow is used unblended. Above it, colour, offset and blur move
    // together towards the raised shadow, half way at 0.5.
    if (hover_ >= 0.05f) {
      const ShadowSpec& raised = theme->Shadows.Elevation2;
      shadow.KeyColor = Animation::Lerp(shadow.KeyColor, raised.KeyColor, hover_);
      shadow.KeyOffsetY += (raised.KeyOffsetY - shadow.KeyOffsetY) * hover_;
      shadow.KeyBlur += (raised.KeyBlur - shadow.KeyBlur) * hover_;
    }
    Elevation::DrawShadow(canvas, b, radius, shadow, ResolveBackground(theme->Colors));
  }
  Panel::OnDraw(canvas);
  // Drawn after the panel so that its background cannot cover the border.
  if (showBorder_) {
    canvas.DrawRoundRect(b, radius, radius,
                         detail::StrokePaint(ResolveBorderColor(theme->Colors), borderWidth_));
  }
}

gfx::Color Card::ResolveBackground(const ColorTokens& colors) const {
  return Background().value_or(colors.Surface);
}

gfx::Color Card::ResolveBorderColor(const ColorTokens& colors) const {
  return borderColor_.value_or(colors.Border);
}

}  // namespace tirsane
