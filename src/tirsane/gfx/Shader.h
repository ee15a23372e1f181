#pragma once

#include <memory>
#include <vector>

#include "tirsane/gfx/Color.h"
#include "tirsane/gfx/Point.h"

namespace tirsane::gfx {

// Colours beyond the gradient's ends: Clamp repeats the end colours, Repeat tiles, Mirror reflects.
enum class TileMode { Clamp, Repeat, Mirror };

// An immutable colour source for a paint. Only linear gradients so far.
class Shader {
 public:
  struct Stop {
    float Position = 0;
    gfx::Color Color;
    bool operator==(const Stop&) const = default;
  };

  // A gradient from `start` to `end` in the canvas's local coordinates. Positions are in [0, 1] and
  // ascending; empty positions spread the colours evenly. Throws an argument error for fewer than two
  // colours, a position count that differs from the colour count, or unordered positions.
  static std::shared_ptr<const Shader> CreateLinearGradient(Point start, Point end, std::vector<Color> colors,
                                                            std::vector<float> positions = {},
                                                            TileMode mode = TileMode::Clamp);

  Point Start() const { return start_; }
  Point End() const { return end_; }
  const std::vector<Stop>& Stops() const { return stops_; }
  TileMode Mode() const { return mode_; }

 private:
  Shader() = default;
  Point start_{};
  Point end_{};
  std::vector<Stop> stops_;
  TileMode mode_ = TileMode::Clamp;
};

}  // namespace tirsane::gfx
