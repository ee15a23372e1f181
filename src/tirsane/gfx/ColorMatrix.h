#pragma once

#include <array>
#include <memory>

#include "tirsane/gfx/Image.h"

namespace tirsane::gfx {

// A 4 × 5 colour transform in row order (red, green, blue, alpha rows; columns red, green, blue, alpha
// and an offset in the 0 … 1 range), applied to straight colour. Cairo has no colour filter, so the
// matrix makes a filtered copy of an image: callers cache it rather than filter every frame.
class ColorMatrix {
 public:
  explicit ColorMatrix(const std::array<float, 20>& values) : values_(values) {}

  const std::array<float, 20>& Values() const { return values_; }
  std::shared_ptr<const Image> Apply(const Image& image) const;

  bool operator==(const ColorMatrix&) const = default;

 private:
  std::array<float, 20> values_;
};

}  // namespace tirsane::gfx
