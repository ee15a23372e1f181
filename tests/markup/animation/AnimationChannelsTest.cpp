/*
 * Checks how a channel string such as prop:FontSize becomes an animatable property of an element.
 * IsProperty parses the string, Bind pairs the name with the element's property and keeps its kind
 * and current value as a float, and Apply writes a float back through that binding, converted to
 * the property's type. Each test builds its own elements, so no state passes between them.
 */
#include "markup/animation/AnimationChannels.h"

#include <gtest/gtest.h>

#include <cmath>

#include "markup/animation/AnimationView.h"
#include "tirsane/controls/Label.h"

namespace markup {
namespace {

TEST(AnimationChannels, PropertyChannelsNeedThePrefixAColonAndAName) {
  struct Case {
    const char* channel;
    bool isProperty;
    const char* name;
  } cases[] = {
      {"prop:", false, ""},
      {"prop:   ", false, ""},
      {"prop", false, ""},
      {"prop: Text ", true, "Text"},
      {"PROP:Text", true, "Text"},
      {"pro:Text", false, ""},
      {"prop;Text", false, ""},
      {"x", false, ""},
      {"", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.channel);
    // Starts non-empty, so a refused channel has to clear the name rather than leave it untouched.
    std::string name = "stale";
    EXPECT_EQ(AnimationChannels::IsProperty(c.channel, name), c.isProperty);
    EXPECT_EQ(name, c.name);
  }
}

TEST(AnimationChannels, BindsFloatIntAndBoolPropertiesWithTheirAuthoredValue) {
  tirsane::Label label;
  label.SetFontSize(14);
  label.SetGridRow(2);
  const auto fontSize = AnimationChannels::Bind(label, "prop:FontSize");
  ASSERT_TRUE(fontSize);
  EXPECT_EQ(fontSize->Kind, ChannelKind::Single);
  EXPECT_EQ(fontSize->Authored, 14);
  // Prefix and property name both ignore case and the blank is trimmed, so this reaches GridRow.
  const auto row = AnimationChannels::Bind(label, "Prop: gridrow");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->Kind, ChannelKind::Int32);
  EXPECT_EQ(row->Authored, 2);
  const auto visible = AnimationChannels::Bind(label, "prop:IsVisible");
  ASSERT_TRUE(visible);
  EXPECT_EQ(visible->Kind, ChannelKind::Boolean);
  EXPECT_EQ(visible->Authored, 1);

  // Texts, enumerations and unknown names cannot be animated.
  for (const char* channel : {"prop:Text", "prop:HorizontalAlignment", "prop:NoSuchThing", "x"})
    EXPECT_FALSE(AnimationChannels::Bind(label, channel)) << channel;
  // A class the property table lists keeps to its rows, though the view has a playhead.
  AnimationView view;
  EXPECT_FALSE(AnimationChannels::Bind(view, "prop:Time"));
  EXPECT_TRUE(AnimationChannels::Bind(view, "prop:Speed"));
}

// Halves go outward: 2.5 gives 3 and -2.5 gives -3, where rounding to even would give 2 and -2.
// 3e9 exceeds the int32 range and stops at its limit.
TEST(AnimationChannels, IntegersRoundHalvesAwayFromZeroAndSaturate) {
  tirsane::Label label;
  const auto row = AnimationChannels::Bind(label, "prop:GridRow");
  ASSERT_TRUE(row);
  struct Case {
    float value;
    std::int32_t expected;
  } cases[] = {{2.5f, 3}, {-2.5f, -3}, {2.4999f, 2}, {3e9f, 2147483647}, {-3e9f, INT32_MIN}, {NAN, 0}};
  for (const auto& c : cases) {
    AnimationChannels::Apply(label, *row, c.value);
    EXPECT_EQ(label.GridRow(), c.expected) << c.value;
  }
  const auto visible = AnimationChannels::Bind(label, "prop:IsVisible");
  AnimationChannels::Apply(label, *visible, 0.49f);
  EXPECT_FALSE(label.IsVisible());
  AnimationChannels::Apply(label, *visible, 0.5f);
  EXPECT_TRUE(label.IsVisible());
  // The label is visible here, so NaN must write false, not skip the write.
  AnimationChannels::Apply(label, *visible, NAN);
  EXPECT_FALSE(label.IsVisible());
}

TEST(AnimationChannels, ValuesOfAnotherTypeReadAsZero) {
  // Text is not parsed: "3" reads as 0, not 3.
  EXPECT_EQ(AnimationChannels::ToFloat(tirsane::DynamicValue(std::string("3")), ChannelKind::Single), 0);
  EXPECT_EQ(AnimationChannels::ToFloat(tirsane::DynamicValue(), ChannelKind::Int32), 0);
  EXPECT_EQ(AnimationChannels::ToFloat(tirsane::DynamicValue(2.5), ChannelKind::Double), 2.5f);
  // No kind exists for strings, which matches Bind refusing prop:Text.
  EXPECT_EQ(AnimationChannels::KindOf(tirsane::TypeOf<std::string>()), std::nullopt);
}

}  // namespace
}  // namespace markup
