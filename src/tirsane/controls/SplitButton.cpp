/*
 * Divides one accent button into a main part that raises Clicked and a right-hand zone that opens
 * a menu. OnPointerDown records the part in pressInZone_; the menu opens on the press, while the
 * main action waits for the click. isOpen_ blocks a second menu and selects the zone's pressed
 * look until the popup's callback clears it.
 */
#include "tirsane/controls/SplitButton.h"

#include <algorithm>

#include "tirsane/controls/MenuPopup.h"
#include "tirsane/controls/detail/ControlVisuals.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/icons/IconRenderer.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

void SplitButton::Update(float elapsedSeconds) {
  hover_ = detail::EaseState(hover_, IsHovered() && IsEffectivelyEnabled(), elapsedSeconds);
  // A press in the chevron zone leaves the main fill unpressed.
  press_ = detail::EaseState(press_, IsPressed() && !pressInZone_, elapsedSeconds);
  UiElement::Update(elapsedSeconds);
}

void SplitButton::OnPointerDown(const PointerEvent& e) {
  pressInZone_ = e.Position.X >= ChevronZoneLeft();
  if (!pressInZone_ || e.Button != PointerButton::Left) return;
  Open();
}

void SplitButton::Open() {
  if (isOpen_) return;
  // The callback holds only a weak pointer, so an open menu does not keep the button alive, and
  // closing it after the button is gone does nothing.
  std::weak_ptr<UiElement> weakSelf = weak_from_this();
  isOpen_ = MenuPopup::OpenBelow(*this, items_, fontSize_, [weakSelf] {
    if (auto self = weakSelf.lock()) static_cast<SplitButton&>(*self).isOpen_ = false;
  });
}

void SplitButton::OnClick() {
  if (pressInZone_) return;
  Clicked.Invoke();
}

bool SplitButton::OnKeyDown(const KeyEvent& e) {
  // Tested before the modifier check, which would otherwise turn away Alt+Down.
  if (e.IsDropDownKey()) {
    Open();
    return true;
  }
  if (e.Modifiers != KeyModifiers::None) return false;
  if (e.Key == Key::Enter || e.Key == Key::Space) {
    Clicked.Invoke();
    return true;
  }
  if (e.Key == Key::Down) {
    Open();
    return true;
  }
  return false;
}

void SplitButton::OnDraw(gfx::Canvas& canvas) {
  auto theme = Theme::Current();
  const ColorTokens& c = theme->Colors;
  const gfx::Rect& b = Bounds();
  bool enabled = IsEffectivelyEnabled();
  float radius = std::min(theme->CornerRadius.Medium, b.Height() / 2);
  canvas.DrawRoundRect(
      b, radius, radius,
      detail::FillPaint(enabled ? detail::AccentFill(*theme, hover_, press_) : c.AccentDisabled));
  float zone = ChevronZoneLeft();
  if (isOpen_) {
    canvas.Save();
    // The whole button is drawn again under a clip, which gives the zone the button's rounded
    // right corners and a straight left edge. Restore lifts the clip before the divider and
    // caption are drawn.
    canvas.ClipRect(gfx::Rect::FromLTRB(zone, b.Top, b.Right, b.Bottom));
    canvas.DrawRoundRect(b, radius, radius, detail::FillPaint(c.AccentPressed));
    canvas.Restore();
  }
  gfx::Color ink = enabled ? c.TextOnAccent : c.TextDisabled;
  canvas.DrawLine(zone, b.Top + 7, zone, b.Bottom - 7, detail::StrokePaint(ink.WithAlpha(80), 1));
  detail::DrawTextCentredV(canvas, text_, b.Left + (zone - b.Left) / 2, b, theme->Typography.Font(fontSize_),
                           ink, gfx::TextAlign::Center);
  IconRenderer::Draw(canvas, isOpen_ ? IconGlyph::ChevronUp : IconGlyph::ChevronDown,
                     detail::GlyphSquare(zone + 8, b.MidY(), 14), ink, 1.5f);
}

}  // namespace tirsane
