#pragma once

#include <optional>

#include "tirsane/gfx/Color.h"
#include "tirsane/scene/Orientation.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

// A rule across the middle of its bounds. Not hit-test visible.
class Separator : public UiElement {
 public:
  Separator() { SetIsHitTestVisible(false); }

  tirsane::Orientation Orientation() const { return orientation_; }
  void SetOrientation(tirsane::Orientation value) { Assign(orientation_, value); }
  // 0 draws a hairline.
  float Thickness() const { return thickness_; }
  void SetThickness(float value) { Assign(thickness_, value); }
  // None is Border.
  const std::optional<gfx::Color>& Color() const { return color_; }
  void SetColor(std::optional<gfx::Color> value) { Assign(color_, value); }

  void OnDraw(gfx::Canvas& canvas) override;

 private:
  tirsane::Orientation orientation_ = tirsane::Orientation::Horizontal;
  float thickness_ = 1;
  std::optional<gfx::Color> color_;
};

}  // namespace tirsane
