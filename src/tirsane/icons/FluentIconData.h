#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "tirsane/icons/IconGlyph.h"
#include "tirsane/icons/IconTableRows.h"

namespace tirsane {

// Filled outline paths (Fluent System Icons, 20-unit regular) for the glyphs the font may be missing.
class FluentIconData {
 public:
  struct Entry {
    // SVG path data over a view of ViewWidth by ViewHeight units starting at the origin.
    std::string_view PathData;
    float ViewWidth = 20;
    float ViewHeight = 20;
  };

  // The glyph's outline, or nothing when it has none.
  static std::optional<Entry> Find(IconGlyph glyph);
  // Every glyph with an outline, in value order.
  static std::span<const detail::FluentIconRow> Glyphs();
};

}  // namespace tirsane
