/*
 * Blends two colours channel by channel, and formats one as hexadecimal text.
 */
#include "tirsane/gfx/Color.h"

#include <algorithm>
#include <cstdio>

namespace tirsane::gfx {

Color Color::Lerp(Color a, Color b, float t) {
  if (!(t > 0.0f)) t = 0.0f;  // NaN counts as 0
  if (t > 1.0f) t = 1.0f;
  auto mix = [t](uint8_t x, uint8_t y) {
    // In the default rounding mode ties go to the even value: 0 to 5 at t = 0.5 gives 2.5, stored
    // as 2.
    float v = std::nearbyint(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t);
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f));
  };
  return FromArgb(mix(a.Alpha(), b.Alpha()), mix(a.Red(), b.Red()), mix(a.Green(), b.Green()),
                  mix(a.Blue(), b.Blue()));
}

std::string Color::ToString() const {
  // Exactly '#', eight digits and the terminating null.
  char text[10];
  std::snprintf(text, sizeof text, "#%08X", static_cast<unsigned>(Argb));
  return text;
}

}  // namespace tirsane::gfx
