/*
 * Answers which filled outline belongs to a glyph, from a table built on the first call and
 * indexed by the glyph's number.
 */
#include "tirsane/icons/FluentIconData.h"

#include <array>

namespace tirsane {

std::optional<FluentIconData::Entry> FluentIconData::Find(IconGlyph glyph) {
  static const auto byValue = [] {
    // Glyphs without a row stay nullopt, which is how Find reports a missing outline.
    std::array<std::optional<Entry>, IconGlyphCount> table{};
    for (const auto& row : detail::FluentIconRows()) {
      table[static_cast<size_t>(row.Glyph)] = Entry{row.PathData, row.ViewWidth, row.ViewHeight};
    }
    return table;
  }();
  auto index = static_cast<int>(glyph);
  if (index < 0 || index >= IconGlyphCount) return std::nullopt;
  return byValue[static_cast<size_t>(index)];
}

std::span<const detail::FluentIconRow> FluentIconData::Glyphs() {
  return detail::FluentIconRows();
}

}  // namespace tirsane
