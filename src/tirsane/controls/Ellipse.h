#pragma once

#include <optional>

#include "tirsane/gfx/Color.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

// The ellipse inscribed in its bounds.
class Ellipse : public UiElement {
 public:
  float StrokeWidth() const { return strokeWidth_; }
  void SetStrokeWidth(float value) { strokeWidth_ = value; }
  const std::optional<gfx::Color>& Fill() const { return fill_; }
  void SetFill(std::optional<gfx::Color> value) { fill_ = value; }
  const std::optional<gfx::Color>& Stroke() const { return stroke_; }
  void SetStroke(std::optional<gfx::Color> value) { stroke_ = value; }

  void OnDraw(gfx::Canvas& canvas) override;

 private:
  float strokeWidth_ = 1;
  std::optional<gfx::Color> fill_;
  std::optional<gfx::Color> stroke_;
};

}  // namespace tirsane
