#include "tirsane/controls/RadioButton.h"

#include <algorithm>
#include <vector>

#include "tirsane/animation/Animation.h"
#include "tirsane/controls/detail/InputVisuals.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

RadioButton::RadioButton() {
  SetIsFocusable(true);
}

RadioButton::~RadioButton() {
  if (group_) group_->Leave(this);
}

void RadioButton::SetGroup(std::shared_ptr<RadioGroup> group) {
  CheckDrawThread();
  if (group_) group_->Leave(this);
  group_ = std::move(group);
  if (group_) group_->Join(this);
}

void RadioButton::SetIsChecked(bool value) {
  CheckDrawThread();
  if (value && group_) {
    group_->Select(this);
  } else {
    SetChecked(value);
  }
}

void RadioButton::SetChecked(bool value) {
  CheckDrawThread();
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

bool RadioButton::OnKeyDown(const KeyEvent& e) {
  if (e.Modifiers != KeyModifiers::None) return false;
  if (e.Key == Key::Space) {
    SetIsChecked(true);
    return true;
  }
  const bool forward = e.Key == Key::Down || e.Key == Key::Right;
  if (!forward && e.Key != Key::Up && e.Key != Key::Left) return false;
  if (!group_) return false;
  // The next choice a user can reach: shown, placed and enabled; round past either end.
  const std::vector<RadioButton*>& buttons = group_->Buttons();
  const auto self = std::find(buttons.begin(), buttons.end(), this);
  if (self == buttons.end()) return false;
  const auto count = static_cast<std::ptrdiff_t>(buttons.size());
  std::ptrdiff_t i = self - buttons.begin();
  for (std::ptrdiff_t step = 1; step < count; ++step) {
    RadioButton* next = buttons[static_cast<std::size_t>((i + (forward ? step : count - step)) % count)];
    if (!next->IsEffectivelyEnabled() || !next->IsVisible() || next->Bounds().IsEmpty()) continue;
    next->SetIsChecked(true);
    if (UiScene* scene = Scene()) scene->SetFocusByKeyboard(next);
    return true;
  }
  return true;
}

}  // namespace tirsane
