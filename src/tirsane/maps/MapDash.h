#pragma once

#include <memory>
#include <vector>

namespace tirsane::maps {

// A stroke's on and off lengths in pixels, shared by the styles that use it and compared by identity.
using MapDash = std::shared_ptr<const std::vector<float>>;

inline MapDash MakeDash(std::vector<float> intervals) {
  return std::make_shared<const std::vector<float>>(std::move(intervals));
}

}  // namespace tirsane::maps
