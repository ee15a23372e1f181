/*
 * Turns the stored fill and stroke settings into optional paints; an empty result means that part
 * is not painted.
 */
#include "tirsane/controls/OutlinedShape.h"

#include "tirsane/controls/detail/ShapePaint.h"

namespace tirsane {

std::optional<gfx::Paint> OutlinedShape::FillToDraw() const {
  return detail::ShapeFill(*this, fill_);
}

std::optional<gfx::Paint> OutlinedShape::OutlineToDraw() const {
  if (strokeWidth_ <= 0) return std::nullopt;
  return detail::ShapeStroke(*this, stroke_, strokeWidth_);
}

}  // namespace tirsane
