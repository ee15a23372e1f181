#pragma once

#include "base/Event.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

// One thumb on a horizontal track; a press or drag puts the value under the pointer.
class Slider : public UiElement {
 public:
  base::Event<float> ValueChanged;
  float Value() const { return value_; }
  // Clamped to the range between Minimum and Maximum, whichever way round they are; raises
  // ValueChanged when it moves.
  void SetValue(float value);
  float Minimum() const { return minimum_; }
  void SetMinimum(float value);
  float Maximum() const { return maximum_; }
  void SetMaximum(float value);
  // Re-clamps the value after a range change; raises ValueChanged when it moved.
  void ClampToRange();
  // The value under x: the track runs from left + 8 to right − 8 and clamps at its ends. Nothing on a
  // control too narrow to have a track.
  void SetValueFromPointer(float x);

  void OnDraw(gfx::Canvas& canvas) override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerMove(const PointerEvent& e) override;

 private:
  float value_ = 0;
  float minimum_ = 0;
  float maximum_ = 100;
};

}  // namespace tirsane
