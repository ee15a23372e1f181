#include "tirsane/icons/IconGlyphNames.h"

#include <string>
#include <unordered_map>

#include "base/Text.h"
#include "tirsane/icons/IconTableRows.h"

namespace tirsane {
namespace {

// Keys are upper-cased invariantly, which is how an ordinal case-insensitive comparison matches.
const std::unordered_map<std::string, IconGlyph>& Table() {
  static const auto table = [] {
    std::unordered_map<std::string, IconGlyph> names;
    // Member names first, so a ligature never takes over another member's name ("circle" is the
    // ligature of Ellipse, yet names Circle).
    for (const auto& row : detail::IconMemberRows())
      names.emplace(base::ToUpperInvariant(row.Name), row.Glyph);
    for (const auto& row : detail::IconFontRows())
      names.emplace(base::ToUpperInvariant(row.Ligature), row.Glyph);
    return names;
  }();
  return table;
}

}  // namespace

bool IconGlyphNames::TryParse(std::string_view name, IconGlyph& glyph) {
  glyph = IconGlyph::None;
  if (base::IsBlank(name)) return false;
  auto found = Table().find(base::ToUpperInvariant(base::Trim(name)));
  if (found == Table().end()) return false;
  glyph = found->second;
  return true;
}

std::string_view IconGlyphNames::NameOf(IconGlyph glyph) {
  auto rows = detail::IconMemberRows();
  auto index = static_cast<int>(glyph);
  if (index < 0 || static_cast<size_t>(index) >= rows.size()) return {};
  return rows[static_cast<size_t>(index)].Name;
}

size_t IconGlyphNames::Count() {
  return Table().size();
}

}  // namespace tirsane
