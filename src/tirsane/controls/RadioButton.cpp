#include "tirsane/controls/RadioButton.h"

#include "tirsane/animation/Animation.h"
#include "tirsane/controls/detail/InputVisuals.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

RadioButton::~RadioButton() {
  if (group_) group_->Leave(this);
}

void RadioButton::SetGroup(std::shared_ptr<RadioGroup> group) {
  if (group_) group_->Leave(this);
  group_ = std::move(group);
  if (group_) group_->Join(this);
}

void RadioButton::SetIsChecked(bool value) {
  if (value && group_) {
    group_->Select(this);
  } else {
    SetChecked(value);
  }
}

void RadioButton::SetChecked(bool value) {
  if (value == isChecked_) return;
  isChecked_ = value;
  if (value) Checked.Invoke();
}

void RadioButton::Update(float elapsedSeconds) {
  hover_ = inputs::EaseState(hover_, IsHovered() && IsEffectivelyEnabled(), elapsedSeconds);
  UiElement::Update(elapsedSeconds);
}

void RadioButton::OnDraw(gfx::Canvas& canvas) {
  const auto& theme = *Theme::Current();
  const ColorTokens& c = theme.Colors;
  const bool enabled = IsEffectivelyEnabled();
  const gfx::Rect& b = Bounds();
  const float cx = b.Left + 9;
  const float cy = b.MidY();

  gfx::Paint paint = gfx::FillPaint(gfx::Colors::Black);  // coloured at each use
  if (isChecked_) {
    paint.Color = inputs::AccentFill(enabled, hover_, IsPressed());
    canvas.DrawCircle(cx, cy, 9, paint);
    paint.Color = enabled ? c.TextOnAccent : c.TextDisabled;
    canvas.DrawCircle(cx, cy, 3.5f, paint);
  } else {
    // The unchecked circle has no pressed colour.
    paint.Color = inputs::SurfaceFill(enabled, hover_, false);
    canvas.DrawCircle(cx, cy, 9, paint);
    paint.Style = gfx::PaintStyle::Stroke;
    paint.StrokeWidth = 1.5f;
    paint.Color = enabled ? Animation::Lerp(c.Border, c.AccentHover, hover_) : c.BorderDisabled;
    canvas.DrawCircle(cx, cy, 9, paint);
  }

  if (!text_.empty()) {
    gfx::Color color = enabled ? textColor_.value_or(c.Text) : c.TextDisabled;
    inputs::DrawCentredText(canvas, text_, b.Left + 26, cy, theme.Typography.Font(fontSize_), color);
  }
}

void RadioButton::OnClick() {
  if (group_) {
    group_->Select(this);
  } else {
    SetChecked(true);
  }
}

}  // namespace tirsane
