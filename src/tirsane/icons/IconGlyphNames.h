#pragma once

#include <cstddef>
#include <string_view>

#include "tirsane/icons/IconGlyph.h"

namespace tirsane {

// Text names of glyphs as markup and module descriptors write them: every member name, and every
// icon-font ligature that is not already a member name. Matching ignores case.
class IconGlyphNames {
 public:
  // True with the glyph when the name, trimmed of white space, is known; otherwise false with None.
  static bool TryParse(std::string_view name, IconGlyph& glyph);
  // The member name ("ChevronDown"), the glyph's name for display and for writing markup; empty for a
  // value outside the enumeration.
  static std::string_view NameOf(IconGlyph glyph);
  // The number of names TryParse knows.
  static size_t Count();
};

}  // namespace tirsane
