/*
 * Draws a box with an optional label and flips its state on a click or on Space. Both inputs end
 * in OnClick, the one place here that changes the state and raises CheckedChanged. Update eases
 * the hover value that OnDraw blends into the colours.
 */
#include "tirsane/controls/CheckBox.h"

#include "tirsane/animation/Animation.h"
#include "tirsane/controls/detail/InputVisuals.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

CheckBox::CheckBox() {
  SetIsFocusable(true);
}

void CheckBox::Update(float elapsedSeconds) {
  // A disabled box eases towards the unhovered look even with the pointer over it.
  hover_ = inputs::EaseState(hover_, IsHovered() && IsEffectivelyEnabled(), elapsedSeconds);
  UiElement::Update(elapsedSeconds);
}

void CheckBox::Layout() {
  if (autoSize_ && !IsStowed()) {
    const gfx::Rect& b = Bounds();
    SelfSize(*this, gfx::Rect::FromXYWH(b.Left, b.Top, b.Width(), 28));
  }
  UiElement::Layout();
}

void CheckBox::OnDraw(gfx::Canvas& canvas) {
  const auto& theme = *Theme::Current();
  const ColorTokens& c = theme.Colors;
  const bool enabled = IsEffectivelyEnabled();
  const gfx::Rect& b = Bounds();
  const float size = boxSize_.value_or(18);
  // Tick measures are written for a box of 18 and multiplied by this factor. At 18 the tick runs
  // from (4, 10) through (7.5, 13.5) to (14.5, 5) inside the box; at 36 those numbers and the
  // stroke width double.
  const float s = size / 18;
  const gfx::Rect box = gfx::Rect::FromXYWH(b.Left, b.MidY() - size / 2, size, size);
  const float radius = theme.CornerRadius.Small;

  gfx::Paint fill = gfx::FillPaint(gfx::Colors::Black);  // coloured at each use
  if (isChecked_) {
    fill.Color = inputs::AccentFill(enabled, hover_, IsPressed());
    canvas.DrawRoundRect(box, radius, radius, fill);
    gfx::Paint tick = gfx::StrokePaint(enabled ? c.TextOnAccent : c.TextDisabled, 2 * s);
    tick.Cap = gfx::StrokeCap::Round;
    float x0 = box.Left + 4 * s, y0 = box.MidY() + s;
    float x1 = box.Left + 7.5f * s, y1 = box.Bottom - 4.5f * s;
    float x2 = box.Right - 3.5f * s, y2 = box.Top + 5 * s;
    canvas.DrawLine(x0, y0, x1, y1, tick);
    canvas.DrawLine(x1, y1, x2, y2, tick);
  } else {
    fill.Color = inputs::SurfaceFill(enabled, hover_, IsPressed());
    canvas.DrawRoundRect(box, radius, radius, fill);
    gfx::Paint stroke =
        gfx::StrokePaint(enabled ? Animation::Lerp(c.Border, c.AccentHover, hover_) : c.BorderDisabled, 1.5f);
    canvas.DrawRoundRect(box, radius, radius, stroke);
  }

  if (!text_.empty()) {
    gfx::Color color = enabled ? textColor_.value_or(c.Text) : c.TextDisabled;
    inputs::DrawCentredText(canvas, text_, box.Right + 8, b.MidY(), theme.Typography.Font(fontSize_), color);
  }
}

bool CheckBox::OnKeyDown(const KeyEvent& e) {
  // Space with a modifier is reported as unhandled.
  if (e.Key != Key::Space || e.Modifiers != KeyModifiers::None) return false;
  OnClick();
  return true;
}

void CheckBox::OnClick() {
  // The state flips before the event, so a handler that reads IsChecked sees the value it was
  // passed.
  isChecked_ = !isChecked_;
  CheckedChanged.Invoke(isChecked_);
}

}  // namespace tirsane
