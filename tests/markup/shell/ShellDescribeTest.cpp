/*
 * Turns shell JSON into the description a shell is drawn from and checks what was filled in, left
 * out or refused. Each case runs through ShellJson::Deserialize and then ShellDescribe::From, so a
 * failure may come from either step. Most JSON here is partial, because absent members read as
 * defaults.
 */
#include "markup/shell/ShellDescribe.h"

#include <gtest/gtest.h>

#include "markup/documents/MarkupException.h"
#include "markup/shell/ShellJson.h"

namespace markup {
namespace {

tirsane::ShellDescription Describe(const std::string& json) {
  return ShellDescribe::From(ShellJson::Deserialize(json));
}

TEST(ShellDescribeTest, TitleKeysAndFilters) {
  // The app name stands in for an absent title, but a title of one space counts as given and is
  // kept.
  EXPECT_EQ(Describe(R"({"app": "Hub"})").Title, "Hub");
  EXPECT_EQ(Describe(R"({"app": "Hub", "header": {"title": " "}})").Title, " ");
  EXPECT_EQ(Describe(R"({"app": "Hub", "header": {"title": "Orders"}})").Title, "Orders");

  // The key is the target's section, or the text when that is absent or empty, so keys may repeat:
  // the first and third entries both give "Orders". Entries with an include are left out of
  // Sections and Bottom, unless the include is blank.
  tirsane::ShellDescription d = Describe(R"({"rail": {"sections": [
      {"text": "Orders", "glyph": "box"},
      {"text": "Orders", "target": {"section": "orders-list"}, "nav": "orders", "group": "Sales"},
      {"text": "Orders", "target": {"section": ""}},
      {"text": "Blank include", "include": "  "},
      {"text": "Included", "include": "other.shell.json"}],
    "bottom": [{"text": "Settings", "include": "x"}, {"text": "Help"}],
    "contexts": {"Orders": [{"text": "Included", "include": "other.shell.json"}]}}})");
  std::vector<std::string> keys;
  for (const auto& entry : d.Sections) keys.push_back(entry.Key);
  EXPECT_EQ(keys, (std::vector<std::string>{"Orders", "orders-list", "Orders", "Blank include"}));
  EXPECT_EQ(d.Sections[0], (tirsane::ShellRailEntry{"Orders", "box", "Orders", "", ""}));
  EXPECT_EQ(d.Sections[1], (tirsane::ShellRailEntry{"orders-list", "", "Orders", "orders", "Sales"}));
  ASSERT_EQ(d.Bottom.size(), 1u);
  EXPECT_EQ(d.Bottom[0].Text, "Help");
  // Contexts are found without regard to case, and they keep entries that have an include.
  const auto* context = d.Contexts.Find("orders");
  ASSERT_NE(context, nullptr);
  ASSERT_EQ(context->size(), 1u);
  EXPECT_EQ((*context)[0].Text, "Included");
}

TEST(ShellDescribeTest, ActionsDefaultAndContexts) {
  // An entry without an action has nothing to run and is dropped, which leaves one of the three
  // header actions. A missing label or glyph becomes empty text.
  tirsane::ShellDescription d = Describe(R"({"header": {"badges": ["beta"], "actions": [
        {"label": "Empty", "action": ""}, {"label": "Absent"}, {"glyph": "add", "action": "new"}]},
      "rail": {"lead": [{"label": "Compose", "action": "compose"}, {"label": "None"}]},
      "footer": {"items": ["v1", "connected"]}})");
  EXPECT_EQ(d.Actions, (std::vector<tirsane::ShellHeaderAction>{{"new", "", "add"}}));
  EXPECT_EQ(d.Lead, (std::vector<tirsane::ShellHeaderAction>{{"compose", "Compose", ""}}));
  EXPECT_EQ(d.Badges, std::vector<std::string>{"beta"});
  EXPECT_EQ(d.Footer, (std::vector<std::string>{"v1", "connected"}));
  EXPECT_EQ(d.Default, std::nullopt);

  // Only a section can be the default; a target that names just a form gives none.
  for (const char* json : {R"({})", R"({"body": {}})", R"({"body": {"default": {"form": "order"}}})"})
    EXPECT_EQ(Describe(json).Default, std::nullopt) << json;
  EXPECT_EQ(Describe(R"({"body": {"default": {"section": "orders"}}})").Default, "orders");

  tirsane::ShellDescription defaults = Describe("{}");
  EXPECT_EQ(defaults, tirsane::ShellDescription("", {}, {}, {}));

  try {
    // The lookup ignores case, so these two names would collide. The error names both spellings.
    Describe(R"({"rail": {"contexts": {"Orders": [], "orders": []}}})");
    FAIL();
  } catch (const MarkupException& e) {
    EXPECT_NE(e.Message().find("'Orders'"), std::string::npos) << e.Message();
    EXPECT_NE(e.Message().find("'orders'"), std::string::npos) << e.Message();
  }
}

}  // namespace
}  // namespace markup
