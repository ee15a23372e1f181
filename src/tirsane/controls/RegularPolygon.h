#pragma once

#include <cstdint>
#include <optional>

#include "tirsane/gfx/Color.h"
#include "tirsane/gfx/Path.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

// A regular polygon, or a star when PointInset is above 0, inscribed in the ellipse of its bounds with
// the first vertex straight up.
class RegularPolygon : public UiElement {
 public:
  // Below 3 draws a triangle.
  std::int32_t Sides() const { return sides_; }
  void SetSides(std::int32_t value) { sides_ = value; }
  // How far the inner vertices of a star sit towards the centre, 0..0.95.
  float PointInset() const { return pointInset_; }
  void SetPointInset(float value) { pointInset_ = value; }
  float StrokeWidth() const { return strokeWidth_; }
  void SetStrokeWidth(float value) { strokeWidth_ = value; }
  const std::optional<gfx::Color>& Fill() const { return fill_; }
  void SetFill(std::optional<gfx::Color> value) { fill_ = value; }
  const std::optional<gfx::Color>& Stroke() const { return stroke_; }
  void SetStroke(std::optional<gfx::Color> value) { stroke_ = value; }

  void OnDraw(gfx::Canvas& canvas) override;
  // The closed outline for the current bounds.
  gfx::Path BuildPath() const;

 private:
  std::int32_t sides_ = 3;
  float pointInset_ = 0;
  float strokeWidth_ = 1;
  std::optional<gfx::Color> fill_;
  std::optional<gfx::Color> stroke_;
};

}  // namespace tirsane
