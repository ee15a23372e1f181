#pragma once

#include <optional>

#include "tirsane/gfx/Color.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

// A horizontal track filled to a value. Takes no input.
class ProgressBar : public UiElement {
 public:
  ProgressBar() { SetIsHitTestVisible(false); }

  float Value() const { return value_; }
  // Clamped into [Minimum, Maximum]; refused when Minimum is above Maximum.
  void SetValue(float value);
  float Minimum() const { return minimum_; }
  void SetMinimum(float value) { Assign(minimum_, value); }
  float Maximum() const { return maximum_; }
  void SetMaximum(float value) { Assign(maximum_, value); }
  // None is Accent.
  const std::optional<gfx::Color>& FillColor() const { return fillColor_; }
  void SetFillColor(std::optional<gfx::Color> value) { Assign(fillColor_, value); }

  void OnDraw(gfx::Canvas& canvas) override;
  // The filled part for the current bounds and value; empty when nothing is filled.
  gfx::Rect FillRect() const;

 private:
  float value_ = 0;
  float minimum_ = 0;
  float maximum_ = 100;
  std::optional<gfx::Color> fillColor_;
};

}  // namespace tirsane
