#pragma once

#include <optional>
#include <string>

#include "tirsane/gfx/Color.h"
#include "tirsane/icons/IconGlyph.h"

namespace tirsane {

// One destination of a navigation rail.
class NavigationItem {
 public:
  std::string Text;
  // Consecutive items of one group share a heading; empty for none.
  std::string Group;
  IconGlyph Glyph = IconGlyph::None;
  // Tint of the glyph while the item is enabled and not selected; none follows the caption colour.
  std::optional<gfx::Color> GlyphColor;
};

}  // namespace tirsane
