#pragma once

#include <cstdint>
#include <string>

#include "tirsane/gfx/Color.h"

namespace tirsane {

// A coloured range of a text, in UTF-16 code units. Whoever holds the span decides whether the colour
// paints the glyphs, a band behind them or an underline.
struct TextSpan {
  std::int32_t Start = 0;
  std::int32_t Length = 0;
  gfx::Color Color;

  bool operator==(const TextSpan&) const = default;
  std::string ToString() const;
};

}  // namespace tirsane
