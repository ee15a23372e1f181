#pragma once

#include <cstdint>
#include <optional>

#include "tirsane/controls/OutlinedShape.h"
#include "tirsane/gfx/Color.h"
#include "tirsane/gfx/Path.h"

namespace tirsane {

// A regular polygon, or a star when PointInset is above 0, inscribed in the ellipse of its bounds with
// the first vertex straight up.
class RegularPolygon : public OutlinedShape {
 public:
  RegularPolygon() : OutlinedShape(1) {}

  // Below 3 draws a triangle.
  std::int32_t Sides() const { return sides_; }
  void SetSides(std::int32_t value) { Assign(sides_, value); }
  // How far the inner vertices of a star sit towards the centre, 0..0.95.
  float PointInset() const { return pointInset_; }
  void SetPointInset(float value) { Assign(pointInset_, value); }

  void OnDraw(gfx::Canvas& canvas) override;
  // The closed outline for the current bounds.
  gfx::Path BuildPath() const;

 private:
  std::int32_t sides_ = 3;
  float pointInset_ = 0;
};

}  // namespace tirsane
