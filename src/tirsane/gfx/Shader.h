#pragma once

#include <memory>
#include <vector>

#include "tirsane/gfx/Color.h"
#include "tirsane/gfx/Matrix.h"
#include "tirsane/gfx/Point.h"
#include "tirsane/gfx/SamplingOptions.h"

namespace tirsane::gfx {

class Image;

// Colours beyond the gradient's ends (or the image's edges): Clamp repeats the end colours, Repeat
// tiles, Mirror reflects.
enum class TileMode { Clamp, Repeat, Mirror };

// An immutable colour source for a paint: a linear gradient or an image.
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

  // The image laid over the plane by `matrix` (from the image's pixels to the canvas's local coordinates)
  // and continued past its edges as `mode` says, sampled as `sampling` says; the paint's alpha scales
  // it. Throws an argument error for a null image or a singular matrix.
  static std::shared_ptr<const Shader> CreateImage(std::shared_ptr<const Image> image, const Matrix& matrix,
                                                   TileMode mode = TileMode::Repeat,
                                                   SamplingOptions sampling = {});

  // The image of an image shader; null for a gradient.
  const std::shared_ptr<const Image>& ImageSource() const { return image_; }
  const Matrix& ImageMatrix() const { return matrix_; }
  SamplingOptions Sampling() const { return sampling_; }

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
  std::shared_ptr<const Image> image_;
  Matrix matrix_;
  SamplingOptions sampling_;
};

}  // namespace tirsane::gfx
