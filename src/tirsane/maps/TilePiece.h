#pragma once

#include <cstdint>
#include <memory>

#include "tirsane/gfx/Image.h"
#include "tirsane/gfx/Rect.h"
#include "tirsane/gfx/SamplingOptions.h"

namespace tirsane::maps {

// One image a frame of the basemap draws: the `Source` part of it scaled into the square `Dest` of the
// view, blended with `Alpha`. Images are immutable, so pieces compare them by identity.
struct TilePiece {
  std::shared_ptr<const gfx::Image> Image;
  gfx::Rect Source;
  gfx::Rect Dest;
  gfx::SamplingOptions Sampling;
  std::uint8_t Alpha = 255;

  bool operator==(const TilePiece&) const = default;
};

}  // namespace tirsane::maps
