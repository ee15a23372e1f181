#pragma once

#include <memory>
#include <vector>

namespace tirsane::gfx {

// An immutable change to stroke geometry. Only dashes so far.
class PathEffect {
 public:
  // Alternating on and off lengths (an even count, none negative, not all zero), starting `phase`
  // into the pattern. Throws an argument error naming "intervals" otherwise.
  static std::shared_ptr<const PathEffect> CreateDash(std::vector<float> intervals, float phase);

  const std::vector<float>& Intervals() const { return intervals_; }
  float Phase() const { return phase_; }

 private:
  PathEffect() = default;
  std::vector<float> intervals_;
  float phase_ = 0;
};

}  // namespace tirsane::gfx
