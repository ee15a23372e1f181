#pragma once

#include <optional>

#include "tirsane/gfx/Color.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

// A ring that spins (indeterminate) or fills clockwise from twelve o'clock to a value. Takes no input;
// stands still while the theme asks for reduced motion.
class ProgressRing : public UiElement {
 public:
  ProgressRing() { SetIsHitTestVisible(false); }

  float Value() const { return value_; }
  void SetValue(float value) { Assign(value_, value); }
  float Minimum() const { return minimum_; }
  void SetMinimum(float value) { Assign(minimum_, value); }
  float Maximum() const { return maximum_; }
  void SetMaximum(float value) { Assign(maximum_, value); }
  float Thickness() const { return thickness_; }
  void SetThickness(float value) { Assign(thickness_, value); }
  float RevolutionSeconds() const { return revolutionSeconds_; }
  void SetRevolutionSeconds(float value) { Assign(revolutionSeconds_, value); }
  bool IsIndeterminate() const { return isIndeterminate_; }
  void SetIsIndeterminate(bool value) { Assign(isIndeterminate_, value); }
  // None is Accent.
  const std::optional<gfx::Color>& Color() const { return color_; }
  void SetColor(std::optional<gfx::Color> value) { Assign(color_, value); }
  // The spinning arc's start angle, degrees in [0, 360).
  float Rotation() const { return rotation_; }

  void Update(float elapsedSeconds) override;
  void OnDraw(gfx::Canvas& canvas) override;
  // Determinate progress in [0, 1]; 0 for an empty range.
  float Fraction() const;

 private:
  float value_ = 0;
  float minimum_ = 0;
  float maximum_ = 100;
  float thickness_ = 3;
  float revolutionSeconds_ = 1.125f;
  bool isIndeterminate_ = true;
  std::optional<gfx::Color> color_;
  float rotation_ = 0;
};

}  // namespace tirsane
