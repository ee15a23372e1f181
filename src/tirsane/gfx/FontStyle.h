/*
 * Describes a font style as a small value of weight, width and slant, compared member by member,
 * with presets for the common combinations.
 */
#pragma once

#include <string>

#include "base/EnumText.h"

namespace tirsane::gfx {

QX_ENUM(FontSlant, int, Upright, Italic, Oblique)

// Weight 100–900 (400 normal, 600 semibold, 700 bold), width 1–9 (5 normal), slant.
struct FontStyle {
  int Weight = 400;
  int Width = 5;
  FontSlant Slant = FontSlant::Upright;

  // Takes the member defaults, so changing one of those changes this preset, while the others
  // spell out their values.
  static constexpr FontStyle Normal() { return {}; }
  static constexpr FontStyle Bold() { return {700, 5, FontSlant::Upright}; }
  static constexpr FontStyle Italic() { return {400, 5, FontSlant::Italic}; }
  static constexpr FontStyle BoldItalic() { return {700, 5, FontSlant::Italic}; }

  std::string ToString() const;
  bool operator==(const FontStyle&) const = default;
};

}  // namespace tirsane::gfx
