/*
 * Lays a strip out from both ends and draws its text in the room left between. Layout records the
 * text's limits in textLeft_ and textRight_, and OnDraw only reads them, so a change to the
 * children moves the text after the next layout. The leading element is an ordinary child, which
 * is why the right-hand pass has to skip it.
 */
#include "tirsane/controls/StatusBar.h"

#include "tirsane/controls/detail/ControlVisuals.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/text/TextElide.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

void StatusBar::SetLeadingContent(std::shared_ptr<UiElement> value) {
  CheckDrawThread();
  // The old element must leave the children while leading_ still points at it.
  if (leading_) RemoveChild(leading_.get());
  leading_ = std::move(value);
  if (leading_) AddChild(leading_);
}

void StatusBar::Layout() {
  const gfx::Rect b = Bounds();
  float cursor = b.Right - 10;
  textRight_ = cursor;
  const auto& children = Children();
  // Walks backwards so that the last child ends up rightmost. With bounds 0 to 400, spacing 12 and
  // widths 50 then 30, the last child takes 360 to 390 and the first 298 to 348, which leaves
  // textRight_ at 298.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    UiElement& child = **it;
    if (&child == leading_.get()) continue;
    gfx::Size size = ResolveSize(child, b.Size());
    float height = size.Height > 0 ? size.Height : b.Height() - 8;
    Place(child, gfx::Rect::FromXYWH(cursor - size.Width, b.MidY() - height / 2, size.Width, height));
    child.SetPlacedThisFrame(true);
    textRight_ = cursor - size.Width;
    cursor -= size.Width + spacing_;
  }
  textLeft_ = b.Left + 10;
  if (leading_) {
    gfx::Size size = ResolveSize(*leading_, b.Size());
    float width = size.Width > 0 ? size.Width : 120;
    float height = size.Height > 0 ? size.Height : b.Height() - 10;
    Place(*leading_, gfx::Rect::FromXYWH(b.Left + 10, b.MidY() - height / 2, width, height));
    leading_->SetPlacedThisFrame(true);
    textLeft_ = b.Left + 10 + width + 12;
  }
  Panel::Layout();
}

void StatusBar::OnDraw(gfx::Canvas& canvas) {
  Panel::OnDraw(canvas);
  auto theme = Theme::Current();
  const gfx::Rect& b = Bounds();
  float radius = CornerRadius();
  canvas.DrawRoundRect(b, radius, radius, detail::StrokePaint(theme->Colors.Border, 1));
  if (text_.empty()) return;
  gfx::Font font = theme->Typography.Font(fontSize_);
  float room = textRight_ - 12 - textLeft_;
  if (room <= 0) return;
  auto fitted = TextElide::Fit(text_, font, room);
  if (!fitted) return;
  detail::DrawTextCentredV(canvas, *fitted, textLeft_, b, font, textColor_.value_or(theme->Colors.TextMuted));
}

gfx::Color StatusBar::ResolveBackground(const ColorTokens& colors) const {
  return Background().value_or(colors.Surface);
}

}  // namespace tirsane
