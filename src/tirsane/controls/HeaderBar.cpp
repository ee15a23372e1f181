#include "tirsane/controls/HeaderBar.h"

#include <algorithm>

#include "tirsane/controls/detail/ControlVisuals.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

void HeaderBar::Layout() {
  auto theme = Theme::Current();
  const gfx::Rect b = Bounds();
  float titleWidth = detail::TextWidth(title_, theme->Typography.Font(fontSize_));
  float x = b.Left + padding_ + titleWidth + (title_.empty() ? 0 : spacing_);
  for (const auto& badge : badges_) {
    // The badge measures its own width in its layout; give it the row's height and its left.
    float top = b.MidY() - 9;
    float width = std::max(badge->Bounds().Width(), 0.0f);
    Place(*badge, gfx::Rect::FromXYWH(x, top, width, 18));
    badge->SetPlacedThisFrame(true);
    badge->Layout();
    x += badge->Bounds().Width() + 6;
  }

  float cursor = b.Right - padding_;
  const auto& children = Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    UiElement& child = **it;
    if (std::any_of(badges_.begin(), badges_.end(),
                    [&](const auto& badge) { return badge.get() == &child; })) {
      continue;
    }
    gfx::Size size = ResolveSize(child, b.Size());
    float height = size.Height > 0 ? size.Height : b.Height() - 16;
    Place(child, gfx::Rect::FromXYWH(cursor - size.Width, b.MidY() - height / 2, size.Width, height));
    child.SetPlacedThisFrame(true);
    cursor -= size.Width + spacing_;
  }
  Panel::Layout();
}

void HeaderBar::OnDraw(gfx::Canvas& canvas) {
  Panel::OnDraw(canvas);
  auto theme = Theme::Current();
  const ColorTokens& c = theme->Colors;
  const gfx::Rect& b = Bounds();
  canvas.DrawLine(b.Left, b.Bottom - 0.5f, b.Right, b.Bottom - 0.5f, detail::StrokePaint(c.Border, 1));
  detail::DrawTextCentredV(canvas, title_, b.Left + padding_, b, theme->Typography.Font(fontSize_),
                           IsEffectivelyEnabled() ? c.Text : c.TextDisabled);
}

gfx::Color HeaderBar::ResolveBackground(const ColorTokens& colors) const {
  return Background().value_or(colors.Surface);
}

}  // namespace tirsane
