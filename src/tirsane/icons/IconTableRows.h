#pragma once

#include <span>
#include <string_view>

#include "tirsane/icons/IconGlyph.h"

// Rows generated at build time from IconGlyphs.txt and the Fluent icon files; read them through
// IconFont, FluentIconData and IconGlyphNames.
namespace tirsane::detail {

struct IconMemberRow {
  IconGlyph Glyph;
  std::string_view Name;
};

struct IconFontRow {
  IconGlyph Glyph;
  std::string_view Ligature;
  char32_t CodePoint;
};

struct FluentIconRow {
  IconGlyph Glyph;
  std::string_view PathData;
  float ViewWidth;
  float ViewHeight;
};

// Every member in value order.
std::span<const IconMemberRow> IconMemberRows();
// The members the icon font carries, in value order.
std::span<const IconFontRow> IconFontRows();
// The members with outline path data, in value order.
std::span<const FluentIconRow> FluentIconRows();

}  // namespace tirsane::detail
