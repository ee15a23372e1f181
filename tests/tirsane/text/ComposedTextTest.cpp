/*
 * Checks the two halves of composed text: Split cuts a template at the middle dots outside braces,
 * and Compose fills the segments through a callback and joins what is left.
 */
#include "tirsane/text/ComposedText.h"

#include <gtest/gtest.h>

#include <map>

#include "base/Exceptions.h"

namespace tirsane {
namespace {

// Fills each placeholder segment from a table; unknown segments fill to themselves.
ComposedText::Fill From(std::map<std::string, std::string> values) {
  // The table is moved into the returned function, so it outlives this call. Keys are whole
  // segments with their braces, such as "{Name}".
  return [values = std::move(values)](std::string_view segment) {
    auto it = values.find(std::string(segment));
    return it == values.end() ? std::string(segment) : it->second;
  };
}

TEST(ComposedText, SplitsAtMiddleDotsOutsideBraces) {
  using S = ComposedText::Segment;
  // A segment carries the separator that stood before it, with its exact spacing; the first one
  // has none.
  EXPECT_EQ(ComposedText::Split("{Name} · {City}"), (std::vector<S>{{"", "{Name}"}, {" · ", "{City}"}}));
  EXPECT_EQ(ComposedText::Split("{A}·{B}  ·  {C}"),
            (std::vector<S>{{"", "{A}"}, {"·", "{B}"}, {"  ·  ", "{C}"}}));
  EXPECT_EQ(ComposedText::Split("{A · B} · x"), (std::vector<S>{{"", "{A · B}"}, {" · ", "x"}}));
  EXPECT_EQ(ComposedText::Split("plain"), (std::vector<S>{{"", "plain"}}));
  EXPECT_EQ(ComposedText::Split(""), (std::vector<S>{{"", ""}}));
}

TEST(ComposedText, ComposesDroppingEmptyAndRepeatedSegments) {
  struct Case {
    const char* templateText;
    std::map<std::string, std::string> values;
    const char* expected;
  };
  // A dropped segment takes its own separator with it. With {B} empty, the wide dot before {C}
  // remains, giving "a  ·  c"; with {Name} empty, "Oslo" comes first and loses its dot.
  const Case cases[] = {
      {"{Name} · {City}", {{"{Name}", "Acme"}, {"{City}", ""}}, "Acme"},
      {"{Name} · {City}", {{"{Name}", ""}, {"{City}", "Oslo"}}, "Oslo"},
      {"{A} · {B}  ·  {C}", {{"{A}", "a"}, {"{B}", ""}, {"{C}", "c"}}, "a  ·  c"},
      {"{A} · {B}", {{"{A}", "same"}, {"{B}", "same"}}, "same"},
      {"{A} · {B}", {{"{A}", "  padded "}, {"{B}", " b"}}, "padded · b"},
      {"{A} · {B}", {{"{A}", ""}, {"{B}", "  "}}, ""},
      // One segment: filled whole and left untrimmed.
      {"{A}", {{"{A}", "  kept  "}}, "  kept  "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ComposedText::Compose(c.templateText, From(c.values)), c.expected) << c.templateText;
  }
  EXPECT_THROW(ComposedText::Compose("{A}", nullptr), base::ArgumentNullException);
}

}  // namespace
}  // namespace tirsane
