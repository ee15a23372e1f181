/*
 * Checks the lookup from text to icon and the two tables icons are drawn from. Names come from two
 * sources, the enum's members and the font's ligatures, and where both claim a word the member
 * wins. The later tests walk whole tables and pin their sizes, so adding an icon or a ligature
 * means updating the counts here.
 */
#include "tirsane/icons/IconGlyphNames.h"

#include <gtest/gtest.h>

#include <string>

#include "base/Text.h"
#include "tirsane/icons/FluentIconData.h"
#include "tirsane/icons/IconFont.h"

namespace tirsane {
namespace {

// Glyph is what the output argument must hold afterwards, also when Known is false: a failed parse
// has to write None.
struct NameCase {
  std::string Name;
  bool Known;
  IconGlyph Glyph;
};

TEST(IconGlyphNames, ParsesMemberNamesAndLigaturesIgnoringCaseAndBlanks) {
  // Blanks are dropped at the ends only, so "  add  " is found while "chevron right" is not.
  const NameCase cases[] = {
      {"ChevronRight", true, IconGlyph::ChevronRight},
      {"chevron_right", true, IconGlyph::ChevronRight},
      {"chevronright", true, IconGlyph::ChevronRight},
      {"delete", true, IconGlyph::Trash},
      {"Trash", true, IconGlyph::Trash},
      {"more_horiz", true, IconGlyph::More},
      {"123", true, IconGlyph::Number},
      {"  add  ", true, IconGlyph::Plus},
      {"ADD", true, IconGlyph::Plus},
      {"\tadd\n", true, IconGlyph::Plus},
      {"AltRoute", true, IconGlyph::AltRoute},
      {"alt_route", true, IconGlyph::AltRoute},
      {"splitscreen_right", true, IconGlyph::SplitScreen},
      {"Map", true, IconGlyph::Map},
      {"None", true, IconGlyph::None},
      // "circle" is Ellipse's ligature, but member names were there first.
      {"circle", true, IconGlyph::Circle},
      {"Circle", true, IconGlyph::Circle},
      {"Ellipse", true, IconGlyph::Ellipse},
      {"home", false, IconGlyph::None},
      {"chevron right", false, IconGlyph::None},
      {"", false, IconGlyph::None},
      {"   ", false, IconGlyph::None},
      {"\xE2\x80\x83", false, IconGlyph::None},  // an em space alone
  };
  for (const auto& c : cases) {
    // No case expects Check, so a TryParse that left its output untouched would fail every row.
    IconGlyph glyph = IconGlyph::Check;
    EXPECT_EQ(IconGlyphNames::TryParse(c.Name, glyph), c.Known) << "'" << c.Name << "'";
    EXPECT_EQ(glyph, c.Glyph) << "'" << c.Name << "'";
  }
}

TEST(IconGlyphNames, HoldsEveryMemberNameAndEveryLigatureThatDiffersFromThem) {
  // The 65 ligatures counted as new below leave 130 of these 195 entries for member names.
  EXPECT_EQ(IconGlyphNames::Count(), 195u);
  for (int value = 0; value < IconGlyphCount; ++value) {
    auto glyph = static_cast<IconGlyph>(value);
    auto name = IconGlyphNames::NameOf(glyph);
    ASSERT_FALSE(name.empty()) << value;
    IconGlyph parsed = IconGlyph::None;
    EXPECT_TRUE(IconGlyphNames::TryParse(name, parsed)) << name;
    EXPECT_EQ(parsed, glyph) << name;
  }
  int ownName = 0;
  int newName = 0;
  for (const auto& row : IconFont::Glyphs()) {
    IconGlyph parsed = IconGlyph::None;
    ASSERT_TRUE(IconGlyphNames::TryParse(row.Ligature, parsed)) << row.Ligature;
    // Sorts each font row by what its ligature adds. One that equals its own member's name,
    // ignoring case, adds no entry; one that leads to its glyph under another spelling, as
    // "delete" does for Trash, adds one; the rest lost their word to another member.
    if (base::EqualsOrdinalIgnoreCase(row.Ligature, IconGlyphNames::NameOf(row.Glyph))) {
      ++ownName;
    } else if (parsed == row.Glyph) {
      ++newName;
    } else {
      EXPECT_EQ(row.Ligature, "circle");
    }
  }
  // 43 and 65 make 108; the one row left of the 109 is "circle", which parses to Circle although
  // its row belongs to Ellipse.
  EXPECT_EQ(ownName, 43);
  EXPECT_EQ(newName, 65);
  EXPECT_EQ(IconGlyphNames::NameOf(IconGlyph::AltRoute), "AltRoute");
  // Values just past either end of the enum give an empty name instead of reading outside the
  // table.
  EXPECT_EQ(IconGlyphNames::NameOf(static_cast<IconGlyph>(IconGlyphCount)), "");
  EXPECT_EQ(IconGlyphNames::NameOf(static_cast<IconGlyph>(-1)), "");
}

TEST(IconTables, FontAndOutlineRowsCoverTheirGlyphs) {
  ASSERT_EQ(IconFont::Glyphs().size(), 109u);
  for (const auto& row : IconFont::Glyphs()) {
    EXPECT_GE(row.CodePoint, U'\uE034') << row.Ligature;
    EXPECT_LE(row.CodePoint, U'\uF8CD') << row.Ligature;
  }
  EXPECT_EQ(IconFont::Find(IconGlyph::Check)->CodePoint, U'\uE668');
  EXPECT_EQ(IconFont::Find(IconGlyph::Trash)->Ligature, "delete");
  // Not every icon has a font row, so the result of Find must be tested before it is dereferenced.
  EXPECT_FALSE(IconFont::Find(IconGlyph::Mic));
  EXPECT_FALSE(IconFont::Find(IconGlyph::None));

  // The outlines are Check and Close to Edit, all on a 20-unit square.
  ASSERT_EQ(FluentIconData::Glyphs().size(), 39u);
  for (int value = 0; value < IconGlyphCount; ++value) {
    auto glyph = static_cast<IconGlyph>(value);
    // Value 1 plus the 38 values from 4 to 41 make the 39 rows asserted above, so a duplicate row
    // or one for another value cannot slip in.
    bool expected = value == 1 || (value >= 4 && value <= 41);
    auto entry = FluentIconData::Find(glyph);
    ASSERT_EQ(entry.has_value(), expected) << IconGlyphNames::NameOf(glyph);
    if (!entry) continue;
    EXPECT_EQ(entry->ViewWidth, 20);
    EXPECT_EQ(entry->ViewHeight, 20);
    EXPECT_FALSE(entry->PathData.empty());
  }
}

}  // namespace
}  // namespace tirsane
