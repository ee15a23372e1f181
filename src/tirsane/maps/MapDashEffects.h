#pragma once

#include <memory>
#include <vector>

#include "tirsane/gfx/PathEffect.h"

namespace tirsane::maps {

// The dash effects of every map, made once per pattern and kept for the life of the process: a map
// frame strokes hundreds of dashed outlines with a handful of patterns. Thread-safe.
class MapDashEffects {
 public:
  // Null for fewer than two entries, and for a pattern the canvas cannot dash (odd count, negative or
  // all-zero lengths), which then strokes solid.
  static std::shared_ptr<const gfx::PathEffect> Get(const std::vector<float>& intervals);
};

}  // namespace tirsane::maps
