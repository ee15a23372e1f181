/*
 * Serves the embedded icon font: its typeface through a loader shared by all callers, and each
 * glyph's ligature and code point from a table indexed by the glyph's number.
 */
#include "tirsane/icons/IconFont.h"

#include <array>

#include "tirsane/icons/IconFontResource.h"
#include "tirsane/icons/IconTypefaceLoader.h"

namespace tirsane {

std::shared_ptr<gfx::Typeface> IconFont::Typeface() {
  // Going through OpenResource means that a missing font reaches the loader as nullopt.
  static IconTypefaceLoader loader([] { return OpenResource(ResourceName); });
  return loader.Typeface();
}

std::optional<IconFont::Entry> IconFont::Find(IconGlyph glyph) {
  // The rows are in value order, one per member at most; a direct index beats a hash map.
  static const auto byValue = [] {
    std::array<std::optional<Entry>, IconGlyphCount> table{};
    for (const auto& row : detail::IconFontRows()) {
      table[static_cast<size_t>(row.Glyph)] = Entry{row.Ligature, row.CodePoint};
    }
    return table;
  }();
  auto index = static_cast<int>(glyph);
  // Checked before indexing, since a cast can give the enumeration a value outside the table.
  if (index < 0 || index >= IconGlyphCount) return std::nullopt;
  return byValue[static_cast<size_t>(index)];
}

std::span<const detail::IconFontRow> IconFont::Glyphs() {
  return detail::IconFontRows();
}

std::optional<std::span<const uint8_t>> IconFont::OpenResource(std::string_view name) {
  if (name != ResourceName) return std::nullopt;
  auto data = detail::IconFontResourceData();
  if (data.empty()) return std::nullopt;
  return data;
}

}  // namespace tirsane
