#include "tirsane/controls/RangeSlider.h"

#include <algorithm>
#include <cmath>

#include "base/Exceptions.h"
#include "tirsane/controls/detail/SliderVisuals.h"

namespace tirsane {

namespace {
// std::clamp is undefined with crossed bounds; here they are a caller's mistake to report.
float ClampChecked(float value, float lo, float hi, const char* sentence) {
  if (lo > hi) throw base::ArgumentException(sentence, "value");
  return std::clamp(value, lo, hi);
}
}  // namespace

void RangeSlider::SetLowerValue(float value) {
  CheckDrawThread();
  value = ClampChecked(value, minimum_, upperValue_,
                       "Set a Minimum that is not above UpperValue before setting LowerValue.");
  if (value == lowerValue_) return;
  lowerValue_ = value;
  RangeChanged.Invoke(lowerValue_, upperValue_);
}

void RangeSlider::SetUpperValue(float value) {
  CheckDrawThread();
  value = ClampChecked(value, lowerValue_, maximum_,
                       "Set a Maximum that is not below LowerValue before setting UpperValue.");
  if (value == upperValue_) return;
  upperValue_ = value;
  RangeChanged.Invoke(lowerValue_, upperValue_);
}

float RangeSlider::ValueToX(float value) const {
  const float span = maximum_ - minimum_;
  const float f = span > 0 ? (value - minimum_) / span : 0;
  return TrackLeft() + (TrackRight() - TrackLeft()) * f;
}

float RangeSlider::XToValue(float x) const {
  const float t = std::clamp((x - TrackLeft()) / std::max(1.0f, TrackRight() - TrackLeft()), 0.0f, 1.0f);
  return minimum_ + t * (maximum_ - minimum_);
}

void RangeSlider::MoveDragged(float x) {
  if (draggingUpper_) {
    SetUpperValue(XToValue(x));
  } else {
    SetLowerValue(XToValue(x));
  }
}

void RangeSlider::OnPointerDown(const PointerEvent& e) {
  const float x = e.Position.X;
  draggingUpper_ = std::abs(x - ValueToX(lowerValue_)) >= std::abs(x - ValueToX(upperValue_));
  MoveDragged(x);
}

void RangeSlider::OnPointerMove(const PointerEvent& e) {
  if (IsPressed()) MoveDragged(e.Position.X);
}

void RangeSlider::OnDraw(gfx::Canvas& canvas) {
  const bool enabled = IsEffectivelyEnabled();
  const float cy = Bounds().MidY();
  const float lowerX = ValueToX(lowerValue_);
  const float upperX = ValueToX(upperValue_);
  detail::DrawSliderTrack(canvas, TrackLeft(), TrackRight(), cy, lowerX, upperX, enabled);
  const float radius = enabled && (IsHovered() || IsPressed()) ? 9.0f : 8.0f;
  for (float x : {lowerX, upperX}) detail::DrawSliderThumb(canvas, x, cy, radius, enabled);
}

}  // namespace tirsane
