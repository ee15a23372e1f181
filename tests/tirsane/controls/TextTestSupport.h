#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include "support/MemoryClipboard.h"
#include "tirsane/gfx/Surface.h"

namespace tirsane::testing {

using test_support::MemoryClipboard;

// Opaque pixels within a few levels of a colour.
inline int CountNear(const gfx::Surface& s, gfx::Color colour, int tolerance = 8) {
  int n = 0;
  for (uint32_t p : s.ReadPixels()) {
    gfx::Color c(p);
    if (c.Alpha() == 255 && std::abs(c.Red() - colour.Red()) < tolerance &&
        std::abs(c.Green() - colour.Green()) < tolerance && std::abs(c.Blue() - colour.Blue()) < tolerance)
      ++n;
  }
  return n;
}

// Columns [0, width) of the surface that hold any non-transparent pixel.
inline int FirstInkColumn(const gfx::Surface& s) {
  for (int x = 0; x < s.Width(); ++x) {
    for (int y = 0; y < s.Height(); ++y) {
      if (s.ReadPixel(x, y).Alpha() > 0) return x;
    }
  }
  return -1;
}

}  // namespace tirsane::testing
