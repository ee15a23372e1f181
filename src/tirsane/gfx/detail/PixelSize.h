#pragma once

namespace tirsane::gfx::detail {

// A picture's size in pixels.
struct PixelSize {
  int Width = 0;
  int Height = 0;
};

}  // namespace tirsane::gfx::detail
