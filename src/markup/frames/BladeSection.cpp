/*
 * Writes a blade section as record text, with lists and optional texts passed through the shared
 * contract helpers.
 */
#include "markup/frames/BladeSection.h"

#include "base/RecordText.h"
#include "markup/contracts/ContractRecordText.h"
#include "tirsane/icons/IconGlyphNames.h"

namespace markup {

namespace {

// A value outside the enumeration has no member name and is written as "?".
std::string_view KindText(BladeSectionKind kind) {
  return base::EnumMemberName(kind).value_or("?");
}

}  // namespace

std::string BladeSection::ToString() const {
  std::string rows = "[";
  for (const auto& row : Rows) {
    // A size above 1 means that a row already follows the opening bracket, so a separator is due.
    if (rows.size() > 1) rows += ", ";
    rows += ListText(row);
  }
  rows += "]";
  return base::RecordText("BladeSection")
      .Add("Label", Label)
      .Add("Kind", KindText(Kind))
      .Add("Open", Open)
      .Add("Pairs", ListText(Pairs))
      .Add("Columns", ListText(Columns))
      .Add("Rows", rows)
      .Add("EmptyNote", OptionalText(EmptyNote))
      .Add("Note", OptionalText(Note))
      .Add("Lines", ListText(Lines))
      .Add("Glyph", tirsane::IconGlyphNames::NameOf(Glyph))
      .Add("Content", Content ? "UiElement" : "")
      .Build();
}

}  // namespace markup
