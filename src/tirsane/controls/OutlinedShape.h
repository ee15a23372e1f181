#pragma once

#include <optional>

#include "tirsane/gfx/Color.h"
#include "tirsane/gfx/Paint.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

// What the filled and outlined shapes share: an optional fill, an optional stroke colour (Border when
// absent) and a stroke width; a disabled shape paints with the disabled tokens.
class OutlinedShape : public UiElement {
 public:
  float StrokeWidth() const { return strokeWidth_; }
  void SetStrokeWidth(float value) { Assign(strokeWidth_, value); }
  const std::optional<gfx::Color>& Fill() const { return fill_; }
  void SetFill(std::optional<gfx::Color> value) { Assign(fill_, value); }
  const std::optional<gfx::Color>& Stroke() const { return stroke_; }
  void SetStroke(std::optional<gfx::Color> value) { Assign(stroke_, value); }

 protected:
  explicit OutlinedShape(float strokeWidth) : strokeWidth_(strokeWidth) {}

  // None when no fill is set or it is fully transparent.
  std::optional<gfx::Paint> FillToDraw() const;
  // None when StrokeWidth is 0 or less. Drawn after the fill, centred on the same edge.
  std::optional<gfx::Paint> OutlineToDraw() const;

 private:
  float strokeWidth_;
  std::optional<gfx::Color> fill_;
  std::optional<gfx::Color> stroke_;
};

}  // namespace tirsane
