#pragma once

#include <optional>

#include "tirsane/controls/LineDirection.h"
#include "tirsane/gfx/Color.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

// A straight line across its bounds, solid or dashed, with round caps.
class Line : public UiElement {
 public:
  LineDirection Direction() const { return direction_; }
  void SetDirection(LineDirection value) { Assign(direction_, value); }
  // 0 or less draws nothing.
  float StrokeWidth() const { return strokeWidth_; }
  void SetStrokeWidth(float value) { Assign(strokeWidth_, value); }
  // Above 0: dashes this long with gaps of 0.6 of it.
  float DashLength() const { return dashLength_; }
  void SetDashLength(float value) { Assign(dashLength_, value); }
  const std::optional<gfx::Color>& Stroke() const { return stroke_; }
  void SetStroke(std::optional<gfx::Color> value) { Assign(stroke_, value); }

  void OnDraw(gfx::Canvas& canvas) override;

 private:
  LineDirection direction_ = LineDirection::Horizontal;
  float strokeWidth_ = 2;
  float dashLength_ = 0;
  std::optional<gfx::Color> stroke_;
};

}  // namespace tirsane
