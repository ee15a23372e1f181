#pragma once

#include <string>

#include "tirsane/gfx/Surface.h"

namespace tirsane::gfx::testing {

// The surface as text, one line per row: '#' opaque, '+' partly covered, '.' untouched.
inline std::string Ascii(const Surface& surface) {
  std::string text;
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      uint8_t a = surface.ReadPixel(x, y).Alpha();
      text += a == 255 ? '#' : a == 0 ? '.' : '+';
    }
    text += '\n';
  }
  return text;
}

}  // namespace tirsane::gfx::testing
