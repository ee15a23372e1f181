#pragma once

#include "base/Event.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

// A row of stars; a press previews the star under the pointer and a click sets it.
class RatingControl : public UiElement {
 public:
  base::Event<int> ValueChanged;
  int Value() const { return value_; }
  // Clamped to 0 .. Maximum; raises ValueChanged when it moves.
  void SetValue(int value);
  // The star a press or drag is on, 1-based; −1 when none.
  int StarUnderPointer() const { return starUnderPointer_; }
  int Maximum() const { return maximum_; }
  // At least one star: anything less is an argument error. Lowering it below Value lowers Value.
  void SetMaximum(int value);
  float StarSize() const { return starSize_; }
  void SetStarSize(float value) { Assign(starSize_, value); }
  float Spacing() const { return spacing_; }
  void SetSpacing(float value) { Assign(spacing_, value); }
  // Clicking the star equal to the current value clears the rating.
  bool AllowClear() const { return allowClear_; }
  void SetAllowClear(bool value) { Assign(allowClear_, value); }

  // The 1-based star at x, clamped to 1 .. Maximum.
  int StarFromX(float x) const;

  void OnDraw(gfx::Canvas& canvas) override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerMove(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnClick() override;

 private:
  int value_ = 0;
  int starUnderPointer_ = -1;
  // The star a release left behind for the click that the same release completes.
  int releasedStar_ = -1;
  int maximum_ = 5;
  float starSize_ = 24;
  float spacing_ = 4;
  bool allowClear_ = true;
};

}  // namespace tirsane
