#pragma once

#include "base/Event.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

// Two thumbs on a track bounding a sub-range; a press takes the nearer thumb (the upper one on a tie),
// which then stops at the other.
class RangeSlider : public UiElement {
 public:
  // Raised with (LowerValue, UpperValue) after either moves.
  base::Event<float, float> RangeChanged;
  float LowerValue() const { return lowerValue_; }
  // Clamped to [Minimum, UpperValue]; an argument error when Minimum is above UpperValue.
  void SetLowerValue(float value);
  float UpperValue() const { return upperValue_; }
  // Clamped to [LowerValue, Maximum]; an argument error when LowerValue is above Maximum.
  void SetUpperValue(float value);
  // The bounds only store; the values are clamped by their own setters.
  float Minimum() const { return minimum_; }
  void SetMinimum(float value) { Assign(minimum_, value); }
  float Maximum() const { return maximum_; }
  void SetMaximum(float value) { Assign(maximum_, value); }

  float TrackLeft() const { return Bounds().Left + 8; }
  float TrackRight() const { return Bounds().Right - 8; }
  float ValueToX(float value) const;
  float XToValue(float x) const;

  void OnDraw(gfx::Canvas& canvas) override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerMove(const PointerEvent& e) override;

 private:
  void MoveDragged(float x);

  float lowerValue_ = 0;
  float upperValue_ = 100;
  float minimum_ = 0;
  float maximum_ = 100;
  bool draggingUpper_ = false;
};

}  // namespace tirsane
