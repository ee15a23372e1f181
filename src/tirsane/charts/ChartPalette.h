#pragma once

#include <array>

#include "tirsane/gfx/Color.h"

namespace tirsane::charts {

// The series colours, the same in the light and the dark theme.
class ChartPalette {
 public:
  static constexpr std::array<gfx::Color, 8> Colors = {0xFF4A82F2, 0xFF34B26B, 0xFFE9A13B, 0xFFE05C7A,
                                                       0xFF9B6DF2, 0xFF2FB5C4, 0xFFD9739F, 0xFF8FA04C};

  // Any index maps to an entry, negative ones counting back from the end.
  static gfx::Color Color(int index) { return Colors[static_cast<size_t>(((index % 8) + 8) % 8)]; }
};

}  // namespace tirsane::charts
