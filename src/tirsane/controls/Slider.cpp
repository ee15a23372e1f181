/*
 * Turns a pointer x into a value on a track inset 8 from each side, and draws the thumb by the
 * reverse mapping. Presses, drags and range changes all end in SetValue, which clamps and raises
 * ValueChanged only when the value differs.
 */
#include "tirsane/controls/Slider.h"

#include <algorithm>

#include "tirsane/controls/detail/SliderVisuals.h"

namespace tirsane {

void Slider::SetValue(float value) {
  CheckDrawThread();
  const float lo = std::min(minimum_, maximum_);
  const float hi = std::max(minimum_, maximum_);
  value = std::clamp(value, lo, hi);
  if (value == value_) return;
  value_ = value;
  ValueChanged.Invoke(value);
}

void Slider::SetMinimum(float value) {
  CheckDrawThread();
  // The ends change one at a time, and each change clamps at once: with a range of 0 to 100 and a
  // value of 50, a minimum of 200 moves the value to 100 before any new maximum arrives.
  minimum_ = value;
  ClampToRange();
}

void Slider::SetMaximum(float value) {
  CheckDrawThread();
  maximum_ = value;
  ClampToRange();
}

void Slider::ClampToRange() {
  CheckDrawThread();
  SetValue(value_);
}

void Slider::SetValueFromPointer(float x) {
  CheckDrawThread();
  const float left = Bounds().Left + 8;
  const float right = Bounds().Right - 8;
  if (left >= right) return;
  // On bounds from 0 to 216 the track is 8 to 208, so x = 58 gives 0.25, or 25 in the default
  // range.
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
  const bool enabled = IsEffectivelyEnabled();
  const gfx::Rect& b = Bounds();
  const float cy = b.MidY();
  const float span = maximum_ - minimum_;
  // The test avoids dividing by zero when both ends are equal.
  const float f = span > 0 ? (value_ - minimum_) / span : 0;
  const float left = b.Left + 8;
  const float width = b.Right - 8 - left;

  const float x = left + f * width;
  detail::DrawSliderTrack(canvas, left, b.Right - 8, cy, left, x, enabled);
  const float radius = !enabled ? 8.0f : IsPressed() ? 10.0f : IsHovered() ? 9.0f : 8.0f;
  detail::DrawSliderThumb(canvas, x, cy, radius, enabled);
}

}  // namespace tirsane
