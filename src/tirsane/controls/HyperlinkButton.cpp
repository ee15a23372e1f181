#include "tirsane/controls/HyperlinkButton.h"

#include <algorithm>

#include "tirsane/animation/Animation.h"
#include "tirsane/controls/detail/ControlVisuals.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

HyperlinkButton::HyperlinkButton() {
  SetCursor(CursorType::Hand);
  SetIsFocusable(true);
}

void HyperlinkButton::Update(float elapsedSeconds) {
  hover_ = detail::EaseState(hover_, IsHovered() && IsEffectivelyEnabled(), elapsedSeconds);
  UiElement::Update(elapsedSeconds);
}

void HyperlinkButton::Layout() {
  gfx::Font font = Theme::Current()->Typography.Font(fontSize_);
  const gfx::Rect& b = Bounds();
  float height = std::max(1.5f * fontSize_, b.Height());
  SelfSize(*this, gfx::Rect::FromXYWH(b.Left, b.Top, detail::TextWidth(text_, font), height));
  UiElement::Layout();
}

void HyperlinkButton::OnDraw(gfx::Canvas& canvas) {
  auto theme = Theme::Current();
  const ColorTokens& c = theme->Colors;
  bool enabled = IsEffectivelyEnabled();
  gfx::Color ink = c.TextDisabled;
  if (enabled) {
    ink = color_.value_or(c.Accent);
    if (hoverColor_) ink = Animation::Lerp(ink, *hoverColor_, hover_);
    if (IsPressed()) ink = c.AccentPressed;
  }
  const gfx::Rect& b = Bounds();
  gfx::Font font = theme->Typography.Font(fontSize_);
  float baseline = detail::CentredBaseline(b.MidY(), font);
  detail::DrawText(canvas, text_, b.Left, baseline, font, ink);
  if (hoverUnderline_ && enabled && hover_ > 0.05f) {
    float alpha = std::clamp(hover_ * 255, 0.0f, 255.0f);
    float width = detail::TextWidth(text_, font);
    gfx::Paint line = detail::StrokePaint(ink.WithAlpha(static_cast<std::uint8_t>(alpha)), 1);
    canvas.DrawLine(b.Left, baseline + 3, b.Left + width, baseline + 3, line);
  }
}

void HyperlinkButton::OnClick() {
  Clicked.Invoke();
}

bool HyperlinkButton::OnKeyDown(const KeyEvent& e) {
  if ((e.Key == Key::Enter || e.Key == Key::Space) && e.Modifiers == KeyModifiers::None) {
    OnClick();
    return true;
  }
  return false;
}

}  // namespace tirsane
