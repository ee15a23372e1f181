#pragma once

#include <optional>

#include "tirsane/gfx/Color.h"
#include "tirsane/gfx/Paint.h"

namespace tirsane::reveal {

// The pen of the reveal.
class RevealStroke {
 public:
  float Width = 1;
  float CornerRadius = 0;
  // None draws in the theme's border colour.
  std::optional<gfx::Color> Color;

  // An anti-aliased, round-capped stroke of the pen's width and colour whose alpha is `opacity`
  // (clamped to 0..1). Argument error naming "paint" for null. Returns the same paint.
  gfx::Paint& Configure(gfx::Paint* paint, float opacity) const;
};

}  // namespace tirsane::reveal
