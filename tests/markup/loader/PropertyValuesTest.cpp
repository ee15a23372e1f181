/*
 * Checks how markup text becomes typed values, in three layers. ValueSyntax parses single strings;
 * PropertyValues::FromJson picks a conversion by the property's type; PropertyValues::ApplyTo
 * converts a value and writes it to a live control through an accessor that PropertyAccessor::Find
 * looked up by name. Failures are checked by exact message through MessageOf, or by exception
 * type, since a malformed number, a wrong JSON kind and an unknown icon name throw different
 * types.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/Exceptions.h"
#include "base/JsonException.h"
#include "base/JsonReader.h"
#include "markup/documents/MarkupException.h"
#include "markup/documents/ValueSyntax.h"
#include "markup/loader/PropertyAccessor.h"
#include "markup/loader/PropertyValues.h"
#include "tirsane/catalog/detail/CatalogTypes.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/CommandBar.h"
#include "tirsane/controls/CommandBarItem.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/theme/Theme.h"
#include "tirsane/theme/ThemeData.h"

namespace markup {
namespace {

using tirsane::DynamicValue;
using tirsane::TypeOf;

base::JsonValue Json(const std::string& text) {
  return base::JsonReader::Parse(text);
}

// The message of what `action` throws, or "(no failure)".
template <class F>
std::string MessageOf(F action) {
  try {
    action();
  } catch (const base::Exception& e) {
    return e.Message();
  }
  return "(no failure)";
}

TEST(ValueSyntaxTest, Colors) {
  // The hash is optional and may repeat, and outer blanks are dropped. Three digits are doubled
  // (F00 to FF0000), and a form without alpha gets FF.
  for (const char* text : {"#FF0000", "ff0000", "##f00", " #F00 "})
    EXPECT_EQ(ValueSyntax::ParseColor(text), tirsane::gfx::Color(0xFFFF0000u)) << text;
  EXPECT_EQ(ValueSyntax::ParseColor("#80FF0000"), tirsane::gfx::Color(0x80FF0000u));
  // Four digits carry alpha first and are doubled too: 8, F, 0, 0 become 88, FF, 00, 00.
  EXPECT_EQ(ValueSyntax::ParseColor("#8F00"), tirsane::gfx::Color(0x88FF0000u));
  EXPECT_EQ(ValueSyntax::ParseColor("$token:Accent"), tirsane::Theme::Current()->Colors.Accent);
  EXPECT_EQ(MessageOf([] { ValueSyntax::ParseColor("#12345"); }),
            "'#12345' is not a color (expected #AARRGGBB hex or $token:Name).");
  // The prefix is case-sensitive, so '$Token:' isn't seen as a token and fails as a hex color;
  // '$token:accent' below has the right prefix and fails on the name instead.
  EXPECT_EQ(MessageOf([] { ValueSyntax::ParseColor("$Token:Accent"); }),
            "'$Token:Accent' is not a color (expected #AARRGGBB hex or $token:Name).");
  EXPECT_EQ(
      MessageOf([] { ValueSyntax::ParseColor("$token:accent"); }),
      "'accent' is not a theme color token (see ColorTokens: Accent, AccentText, TextMuted, StatusPass, "
      "StatusPassText, StatusFail, \u2026).");
  EXPECT_EQ(MessageOf([] { ValueSyntax::ParseColor("$token:"); }).substr(0, 3), "'' ");
  // TokenColor gives an empty result for text without the prefix, even when the text is a valid
  // token name or color.
  EXPECT_FALSE(ValueSyntax::TokenColor("Accent"));
  EXPECT_FALSE(ValueSyntax::TokenColor("#FF0000"));
}

TEST(ValueSyntaxTest, TrackSizesAndRects) {
  using tirsane::GridLength;
  using tirsane::GridUnitType;
  struct Case {
    const char* text;
    GridLength expected;
  } cases[] = {
      {"auto", {0, GridUnitType::Auto}},   {"AUTO", {0, GridUnitType::Auto}},
      {" Auto ", {0, GridUnitType::Auto}}, {"*", GridLength::Star(1)},
      {"2*", GridLength::Star(2)},         {"2 *", GridLength::Star(2)},
      {"120", {120, GridUnitType::Pixel}}, {"1e2", {100, GridUnitType::Pixel}},
  };
  // Blanks are allowed around the text and before the star, and case is ignored for auto. A number
  // without a star is pixels, exponents included: 1e2 gives 100.
  for (const auto& c : cases) EXPECT_EQ(ValueSyntax::ParseGridLength(c.text), c.expected) << c.text;
  EXPECT_EQ(MessageOf([] { ValueSyntax::ParseGridLength("12px"); }),
            "'12px' is not a track size (expected \"*\", \"2*\", \"auto\", or pixels).");
  // 1e99 lies beyond the range of a float, and the comma in 1,5 isn't accepted as a decimal or
  // group separator.
  for (const char* bad : {"", "px*", "1e99", "nan", "1,5"})
    EXPECT_THROW(ValueSyntax::ParseGridLength(bad), MarkupException) << bad;
  // The last two numbers are width and height, so right is 10 + 100 = 110 and bottom is 20 + 50 =
  // 70.
  EXPECT_EQ(ValueSyntax::ParseRect("10,20,100,50"), tirsane::gfx::Rect::FromLTRB(10, 20, 110, 70));
  EXPECT_EQ(ValueSyntax::ParseRect(" 1 , 2 ,3, 4"), tirsane::gfx::Rect::FromLTRB(1, 2, 4, 6));
  EXPECT_EQ(MessageOf([] { ValueSyntax::ParseRect("10,20,100"); }),
            "'10,20,100' is not a rect (expected \"x,y,width,height\").");
  EXPECT_EQ(ValueSyntax::CamelCase("X"), "x");
  EXPECT_EQ(ValueSyntax::CamelCase("URL"), "uRL");
  EXPECT_EQ(ValueSyntax::CamelCase("FontSize"), "fontSize");
  EXPECT_EQ(ValueSyntax::CamelCase(""), "");
}

TEST(ValueSyntaxTest, EnumerationsByNameCombinationOrValue) {
  const auto& variant = TypeOf<tirsane::ButtonVariant>();
  EXPECT_EQ(ValueSyntax::ParseEnum(variant, "subtle"), 2);
  EXPECT_EQ(ValueSyntax::ParseEnum(variant, " 1 "), 1);
  // Comma-separated parts are combined with a bitwise or: 1 | 0 is 1.
  EXPECT_EQ(ValueSyntax::ParseEnum(variant, "Secondary, 0"), 1);
  // Primary | Subtle is 2, a member; Secondary | Subtle is 3, which no member has.
  EXPECT_THROW(ValueSyntax::ParseEnum(variant, "Secondary,Subtle"), base::ArgumentException);
  EXPECT_EQ(MessageOf([&] { ValueSyntax::ParseEnum(variant, "Huge"); }),
            "'Huge' is not a value of ButtonVariant (expected one of Primary, Secondary, Subtle).");
  EXPECT_THROW(ValueSyntax::ParseEnum(variant, "7"), base::ArgumentException);
}

TEST(PropertyValuesTest, FromJsonByPropertyType) {
  // Integers are read from a JSON number or from digits in a string, but a fraction is refused,
  // not rounded. A bool takes no string.
  EXPECT_EQ(PropertyValues::FromJson(TypeOf<std::int32_t>(), Json("\"42\"")), DynamicValue(42));
  EXPECT_EQ(PropertyValues::FromJson(TypeOf<std::int32_t>(), Json(" 7 ")), DynamicValue(7));
  EXPECT_THROW(PropertyValues::FromJson(TypeOf<std::int32_t>(), Json("4.5")), base::JsonException);
  EXPECT_THROW(PropertyValues::FromJson(TypeOf<bool>(), Json("\"true\"")), base::JsonException);
  // The comma counts as a group separator here, unlike in a track size, so the text reads as
  // 1250.5.
  EXPECT_EQ(PropertyValues::FromJson(TypeOf<float>(), Json("\"1,250.5\"")), DynamicValue(1250.5f));
  // Above the largest float, about 3.4e38: refused rather than turned into infinity.
  EXPECT_THROW(PropertyValues::FromJson(TypeOf<float>(), Json("1e39")), base::FormatException);
  EXPECT_THROW(PropertyValues::FromJson(TypeOf<float>(), Json("\"abc\"")), base::FormatException);
  // Null depends on the type: a string or a nullable type gives an empty DynamicValue, a plain
  // float refuses it.
  EXPECT_TRUE(PropertyValues::FromJson(TypeOf<std::string>(), Json("null")).IsNone());
  EXPECT_EQ(MessageOf([] { PropertyValues::FromJson(TypeOf<float>(), Json("null")); }),
            "null is not valid for float32.");
  EXPECT_TRUE(
      PropertyValues::FromJson(tirsane::TypeDescriptor::NullableOf(TypeOf<float>()), Json("null")).IsNone());
  EXPECT_EQ(PropertyValues::FromJson(TypeOf<tirsane::IconGlyph>(), Json("\"save\"")),
            DynamicValue::Of(tirsane::IconGlyph::Save));
  EXPECT_THROW(PropertyValues::FromJson(TypeOf<tirsane::IconGlyph>(), Json("\"no-such-icon\"")),
               MarkupException);
  EXPECT_EQ(PropertyValues::FromJson(tirsane::TypeDescriptor::NullableOf(TypeOf<tirsane::gfx::Color>()),
                                     Json("\"#F00\"")),
            DynamicValue::Boxed(tirsane::gfx::Color(0xFFFF0000u)));
  EXPECT_EQ(MessageOf([] { PropertyValues::FromJson(TypeOf<tirsane::CommandBarItem>(), Json("{}")); }),
            "Properties of type CommandBarItem are not supported by markup.");
}

TEST(PropertyValuesTest, ApplyToSettersAndReadOnlyLists) {
  auto combo = std::make_shared<tirsane::ComboBox>();
  // Refers to the control instead of copying it: the writes below are read back through combo.
  const DynamicValue target = DynamicValue::Reference(combo);
  const auto& type = TypeOf<tirsane::ComboBox>();
  auto items = PropertyAccessor::Find(type, "items");
  ASSERT_TRUE(items);
  // A null entry becomes an empty string, so the entries keep their positions.
  PropertyValues::ApplyTo(target, *items, Json(R"(["a", null, "b"])"));
  EXPECT_EQ(combo->Items(), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(MessageOf([&] { PropertyValues::ApplyTo(target, *items, Json("\"a\"")); }),
            "'Items' expects an array of strings.");
  auto placeholder = PropertyAccessor::Find(type, "PLACEHOLDER");
  PropertyValues::ApplyTo(target, *placeholder, Json("null"));
  EXPECT_EQ(combo->Placeholder(), "");
  auto selected = PropertyAccessor::Find(type, "selectedItem");
  ASSERT_TRUE(selected);
  // Find returns read-only properties too; the refusal comes when a value is applied.
  EXPECT_EQ(MessageOf([&] { PropertyValues::ApplyTo(target, *selected, Json("\"a\"")); }),
            "'SelectedItem' is read-only.");

  auto grid = std::make_shared<tirsane::Grid>();
  auto rows = PropertyAccessor::Find(TypeOf<tirsane::Grid>(), "rows");
  PropertyValues::ApplyTo(DynamicValue::Reference(grid), *rows, Json(R"(["auto", "*", "40"])"));
  ASSERT_EQ(grid->Rows().size(), 3u);
  EXPECT_EQ(grid->Rows()[2], (tirsane::GridLength{40, tirsane::GridUnitType::Pixel}));
  EXPECT_EQ(MessageOf([&] { PropertyValues::ApplyTo(DynamicValue::Reference(grid), *rows, Json("3")); }),
            "'Rows' expects an array of track sizes (\"*\", \"2*\", \"120\").");
}

TEST(PropertyValuesTest, ModelListsAreBuiltFromObjects) {
  auto bar = std::make_shared<tirsane::CommandBar>();
  auto primary = PropertyAccessor::Find(TypeOf<tirsane::CommandBar>(), "primaryItems");
  ASSERT_TRUE(primary);
  // Each object becomes one item, its keys matched without regard to case. 'name' is stored as Id,
  // and the glyph text is converted to an IconGlyph.
  PropertyValues::ApplyTo(DynamicValue::Reference(bar), *primary,
                          Json(R"([{"text": "Save", "glyph": "save", "name": "save"}, {"Text": "Print"}])"));
  ASSERT_EQ(bar->PrimaryItems().size(), 2u);
  EXPECT_EQ(bar->PrimaryItems()[0]->Text, "Save");
  EXPECT_EQ(bar->PrimaryItems()[0]->Glyph, tirsane::IconGlyph::Save);
  EXPECT_EQ(bar->PrimaryItems()[0]->Id, "save");
  EXPECT_EQ(bar->PrimaryItems()[1]->Text, "Print");
  EXPECT_TRUE(PropertyValues::IsModelList(*primary->Type));
  EXPECT_EQ(MessageOf([&] { PropertyValues::ApplyTo(DynamicValue::Reference(bar), *primary, Json("[3]")); }),
            "A CommandBarItem entry must be an object.");
  EXPECT_EQ(MessageOf([&] {
              PropertyValues::ApplyTo(DynamicValue::Reference(bar), *primary, Json(R"([{"colour": 1}])"));
            }),
            "CommandBarItem has no property 'colour'.");
}

}  // namespace
}  // namespace markup
