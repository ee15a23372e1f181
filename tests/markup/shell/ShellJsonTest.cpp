/*
 * Reads shell documents from JSON and writes them back, checking defaults, generated ids, refusals
 * and what is left out on writing. Reading fills in what is absent but refuses null for members
 * that must hold a value. The last test joins both directions: a document that is written, read
 * and written again has to give the same text.
 */
#include "markup/shell/ShellJson.h"

#include <gtest/gtest.h>

#include "base/JsonException.h"
#include "base/JsonWriter.h"

namespace markup {
namespace {

// The shape of a generated id: 32 lowercase hex digits without dashes. An empty id fails on its
// length, so it cannot pass for a fresh one.
bool IsFreshId(const std::string& id) {
  if (id.size() != 32) return false;
  return std::all_of(id.begin(), id.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The text is declared before the writer that fills it, so it outlives the writer. Indentation is
// on because the expected text in the last test is laid out that way.
std::string Write(const ShellDocument& document) {
  std::string text;
  base::JsonWriter writer(text, {.Indented = true});
  ShellJson::Info().Write(writer, document);
  return text;
}

TEST(ShellJsonTest, AnEmptyObjectReadsAsTheDefaults) {
  ShellDocument document = ShellJson::Deserialize("{}");
  // A document that gives no version counts as version 1, not 0.
  EXPECT_EQ(document.Version, 1);
  EXPECT_EQ(document.App, "");
  EXPECT_EQ(document.Header.Title, "");
  EXPECT_TRUE(document.Header.Badges.empty() && document.Header.Actions.empty());
  EXPECT_TRUE(document.Rail.Lead.empty() && document.Rail.Sections.empty() && document.Rail.Bottom.empty() &&
              document.Rail.Contexts.empty());
  EXPECT_FALSE(document.Body.Default);
  EXPECT_TRUE(document.Footer.Items.empty());
}

TEST(ShellJsonTest, EverySectionGetsAnIdUnlessItHasOne) {
  // An absent id and an empty one are both replaced, while a given id is kept even when two
  // sections share it: reading does not enforce uniqueness. RAIL and Bottom show that member names
  // match in any case.
  ShellDocument document = ShellJson::Deserialize(R"({"RAIL": {
      "lead": [{"label": "New", "action": "new"}],
      "sections": [{"text": "Orders"}, {"id": "", "text": "Quotes"}, {"id": "same"}, {"id": "same"}],
      "Bottom": [{"text": "Settings"}],
      "contexts": {"Editing": [{"text": "Fields"}], "orders": [{"id": "kept"}]}}})");
  const auto& sections = document.Rail.Sections;
  ASSERT_EQ(sections.size(), 4u);
  EXPECT_TRUE(IsFreshId(sections[0].Id)) << sections[0].Id;
  EXPECT_TRUE(IsFreshId(sections[1].Id));
  EXPECT_NE(sections[0].Id, sections[1].Id);
  EXPECT_EQ(sections[2].Id, "same");
  EXPECT_EQ(sections[3].Id, "same");
  EXPECT_TRUE(IsFreshId(document.Rail.Bottom[0].Id));
  // Contexts are held as pairs of name and entries, reached by position.
  ASSERT_EQ(document.Rail.Contexts.size(), 2u);
  EXPECT_EQ(document.Rail.Contexts[0].first, "Editing");
  EXPECT_TRUE(IsFreshId(document.Rail.Contexts[0].second[0].Id));
  EXPECT_EQ(document.Rail.Contexts[1].second[0].Id, "kept");
  EXPECT_EQ(document.Rail.Lead[0].Action, "new");
  for (const char* rail : {"Rail", "rail", "RAIL"})
    EXPECT_EQ(ShellJson::Deserialize(std::string("{\"") + rail + R"(": {"sections": [{"text": "A"}]}})")
                  .Rail.Sections.size(),
              1u)
        << rail;
  // Context names are data, so unlike member names they keep their case and both entries stay. It
  // is ShellDescribe that refuses such a pair.
  ShellDocument both = ShellJson::Deserialize(R"({"rail": {"contexts": {"Orders": [], "orders": [{}]}}})");
  EXPECT_EQ(both.Rail.Contexts.size(), 2u);
}

TEST(ShellJsonTest, RefusesWhatIsNotAShell) {
  struct Case {
    const char* json;
    const char* message;  // empty: any JSON error
  };
  // The cases with a message are roots that are no object and nulls where a value is needed. A
  // null inside a list is reported under the list's name, so [null] in sections names 'sections'.
  // The others are syntax and type errors, including comments, trailing commas and a number in
  // quotes; 4294967296 is 2 to the power of 32, too large for a 32-bit integer.
  for (const Case& c :
       {Case{"null", "The document is not a shell."}, Case{"[]", "The document is not a shell."},
        Case{R"({"app": null})", "'app' cannot be null in a shell document."},
        Case{R"({"header": null})", "'header' cannot be null in a shell document."},
        Case{R"({"header": {"title": null}})", "'title' cannot be null in a shell document."},
        Case{R"({"rail": {"sections": null}})", "'sections' cannot be null in a shell document."},
        Case{R"({"rail": {"sections": [null]}})", "'sections' cannot be null in a shell document."},
        Case{R"({"rail": {"lead": [null]}})", "'lead' cannot be null in a shell document."},
        Case{R"({"rail": {"bottom": [{"id": null}]}})", "'id' cannot be null in a shell document."},
        Case{R"({"footer": {"items": null}})", "'items' cannot be null in a shell document."},
        Case{"{} // shell", ""}, Case{R"({"app": "Hub",})", ""}, Case{R"({"version": "1"})", ""},
        Case{R"({"version": 4294967296})", ""}, Case{R"({"rail": {"sections": {}}})", ""},
        Case{R"({"rail": {"sections": [{"target": "orders"}]}})", ""}}) {
    try {
      ShellJson::Deserialize(c.json);
      ADD_FAILURE() << c.json;
    } catch (const base::JsonException& e) {
      if (*c.message == '\0') continue;
      EXPECT_EQ(e.Message(), c.message) << c.json;
    }
  }
  // Optional members take null as absent.
  ShellDocument optional = ShellJson::Deserialize(
      R"({"body": {"default": null}, "rail": {"sections": [{"target": null, "nav": null, "group": null}]}})");
  EXPECT_FALSE(optional.Body.Default);
  EXPECT_FALSE(optional.Rail.Sections[0].Nav);
}

TEST(ShellJsonTest, WritesOnlyWhatHoldsSomething) {
  // Empty lists are left out, but version, app, title and the four section objects are written
  // even when they hold nothing.
  EXPECT_EQ(Write(ShellDocument{}), R"({
  "version": 1,
  "app": "",
  "header": {
    "title": ""
  },
  "rail": {},
  "body": {},
  "footer": {}
})");
  ShellDocument document = ShellJson::Deserialize(R"({"app": "Hub", "header": {"badges": ["beta"]},
      "rail": {"sections": [{"id": "a", "text": "Orders", "target": {"section": "orders"}}],
               "contexts": {"Editing": []}}, "footer": {"items": ["v1"]}})");
  // The comparison is with the first written text, not with the input, which lacks the indentation
  // and the members that were filled in.
  ShellDocument again = ShellJson::Deserialize(Write(document));
  EXPECT_EQ(Write(again), Write(document));
  EXPECT_EQ(again.Rail.Sections[0].Target->Section, "orders");
  // A context without entries still counts as something to write, so "Editing" has to survive the
  // round trip.
  EXPECT_EQ(again.Rail.Contexts.size(), 1u);
  EXPECT_EQ(again.Footer.Items, std::vector<std::string>{"v1"});
}

}  // namespace
}  // namespace markup
