#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "tirsane/gfx/Typeface.h"
#include "tirsane/icons/IconGlyph.h"
#include "tirsane/icons/IconTableRows.h"

namespace tirsane {

// The embedded icon font (a subset of Material Symbols Rounded) and, per glyph it carries, the
// ligature name and the code point of that icon.
class IconFont {
 public:
  static constexpr std::string_view ResourceName = "Tirsane.Assets.MaterialSymbolsRounded-Tirsane.ttf";

  struct Entry {
    std::string_view Ligature;
    char32_t CodePoint = 0;
  };

  // The icon typeface, or null when the resource is missing or unreadable. Loaded on the first read.
  static std::shared_ptr<gfx::Typeface> Typeface();
  // The glyph's ligature and code point, or nothing when the font does not carry the glyph.
  static std::optional<Entry> Find(IconGlyph glyph);
  // Every glyph the font carries, in table order.
  static std::span<const detail::IconFontRow> Glyphs();
  // The bytes of an embedded resource the toolkit carries, or nothing for an unknown name.
  static std::optional<std::span<const uint8_t>> OpenResource(std::string_view name);
};

}  // namespace tirsane
