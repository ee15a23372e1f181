/*
 * A clickable account label that places its avatar child in Layout and paints the name and chevron
 * itself. Mouse and keyboard activation both end in OnClick, which raises Clicked. The offsets in
 * PreferredWidth, Layout and OnDraw describe the same row and have to change together.
 */
#include "tirsane/controls/AccountButton.h"

#include <cmath>

#include "tirsane/controls/detail/ControlVisuals.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/icons/IconRenderer.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

AccountButton::AccountButton() : avatar_(std::make_shared<tirsane::Avatar>()) {
  SetCursor(CursorType::Hand);
  SetIsFocusable(true);
  AddChild(avatar_);
}

// From left to right: padding, avatar, gaps, text, gap, chevron, padding. A name 50 wide gives
// 114; compact drops the text and its gaps, leaving 6 + 24 + 4 + 16 + 6 = 56.
float AccountButton::PreferredWidth() const {
  if (compact_) return 56;
  float text = std::ceil(detail::TextWidth(UserName(), Theme::Current()->Typography.Font(13)));
  return 6 + 24 + 4 + 4 + text + 4 + 16 + 6;
}

void AccountButton::Layout() {
  const gfx::Rect& b = Bounds();
  Place(*avatar_, detail::GlyphSquare(b.Left + 6, b.MidY(), 24));
  avatar_->SetPlacedThisFrame(true);
  UiElement::Layout();
}

void AccountButton::OnDraw(gfx::Canvas& canvas) {
  auto theme = Theme::Current();
  const ColorTokens& c = theme->Colors;
  const gfx::Rect& b = Bounds();
  if (IsHovered()) {
    float radius = theme->CornerRadius.Control;
    canvas.DrawRoundRect(b, radius, radius, detail::FillPaint(c.SurfaceHover));
  }
  float chevronX = b.Left + 34;
  if (!compact_) {
    gfx::Font font = theme->Typography.Font(13);
    detail::DrawTextCentredV(canvas, UserName(), b.Left + 38, b, font, c.Text);
    chevronX = b.Left + 38 + std::ceil(detail::TextWidth(UserName(), font)) + 4;
  }
  IconRenderer::Draw(canvas, IconGlyph::ChevronDown, detail::GlyphSquare(chevronX, b.MidY(), 16), c.TextMuted,
                     1.6f);
}

void AccountButton::OnClick() {
  Clicked.Invoke();
}

// With a modifier held the key is reported as unhandled.
bool AccountButton::OnKeyDown(const KeyEvent& e) {
  if ((e.Key == Key::Enter || e.Key == Key::Space) && e.Modifiers == KeyModifiers::None) {
    OnClick();
    return true;
  }
  return false;
}

}  // namespace tirsane
