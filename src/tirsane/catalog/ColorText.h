#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tirsane/gfx/Color.h"

namespace tirsane {

// Colour text as the drawing library writes and reads it. Written: "#" and the alpha, red, green and
// blue channels as two lower-case hex digits each. Read: "#" optional, then 3, 4, 6 or 8 hex digits
// (RGB, ARGB, RRGGBB, AARRGGBB); a short form doubles each digit and the forms without alpha are opaque.
std::string FormatColorText(gfx::Color color);
std::optional<gfx::Color> ParseColorText(std::string_view text);

}  // namespace tirsane
