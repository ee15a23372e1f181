#include "tirsane/controls/Slider.h"

#include <algorithm>

#include "tirsane/gfx/Canvas.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

void Slider::SetValue(float value) {
  const float lo = std::min(minimum_, maximum_);
  const float hi = std::max(minimum_, maximum_);
  value = std::clamp(value, lo, hi);
  if (value == value_) return;
  value_ = value;
  ValueChanged.Invoke(value);
}

void Slider::SetMinimum(float value) {
  minimum_ = value;
  ClampToRange();
}

void Slider::SetMaximum(float value) {
  maximum_ = value;
  ClampToRange();
}

void Slider::ClampToRange() {
  SetValue(value_);
}

void Slider::SetValueFromPointer(float x) {
  const float left = Bounds().Left + 8;
  const float right = Bounds().Right - 8;
  if (left >= right) return;
  const float t = std::clamp((x - left) / (right - left), 0.0f, 1.0f);
  SetValue(minimum_ + t * (maximum_ - minimum_));
}

void Slider::OnPointerDown(const PointerEvent& e) {
  SetValueFromPointer(e.Position.X);
}

void Slider::OnPointerMove(const PointerEvent& e) {
  if (IsPressed()) SetValueFromPointer(e.Position.X);
}

void Slider::OnDraw(gfx::Canvas& canvas) {
  const ColorTokens& c = Theme::Current()->Colors;
  const bool enabled = IsEffectivelyEnabled();
  const gfx::Rect& b = Bounds();
  const float cy = b.MidY();
  const float span = maximum_ - minimum_;
  const float f = span > 0 ? (value_ - minimum_) / span : 0;
  const float left = b.Left + 8;
  const float width = b.Right - 8 - left;

  gfx::Paint paint;
  paint.IsAntialias = true;
  paint.Color = enabled ? c.TrackBackground : c.ControlDisabled;
  canvas.DrawRoundRect(gfx::Rect::FromLTRB(left, cy - 2, b.Right - 8, cy + 2), 2, 2, paint);
  const float x = left + f * width;
  paint.Color = enabled ? c.Accent : c.AccentDisabled;
  canvas.DrawRoundRect(gfx::Rect::FromLTRB(left, cy - 2, x, cy + 2), 2, 2, paint);

  const float radius = !enabled ? 8.0f : IsPressed() ? 10.0f : IsHovered() ? 9.0f : 8.0f;
  paint.Color = enabled ? c.ThumbFill : c.TextDisabled;
  canvas.DrawCircle(x, cy, radius, paint);
  paint.Style = gfx::PaintStyle::Stroke;
  paint.StrokeWidth = 1;
  paint.Color = enabled ? c.Border : c.BorderDisabled;
  canvas.DrawCircle(x, cy, radius, paint);
}

}  // namespace tirsane
