/*
 * Writes a style as readable text; fmt prints a doubled brace as one, so Normal() gives "FontStyle
 * { Weight = 400, Width = 5, Slant = Upright }".
 */
#include "tirsane/gfx/FontStyle.h"

#include <fmt/format.h>

namespace tirsane::gfx {

std::string FontStyle::ToString() const {
  const char* slant = Slant == FontSlant::Upright  ? "Upright"
                      : Slant == FontSlant::Italic ? "Italic"
                                                   : "Oblique";
  return fmt::format("FontStyle {{ Weight = {}, Width = {}, Slant = {} }}", Weight, Width, slant);
}

}  // namespace tirsane::gfx
