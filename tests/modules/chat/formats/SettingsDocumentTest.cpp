/*
 * Pins down how chat settings are read from and written to a JSON document that people may edit by
 * hand. Parse lays the text over a set of current settings, which supply the value for a key the
 * text omits. Text that cannot be parsed, or that repeats a name, gives no settings and one error.
 * A wrong value is reported and blocks saving, but the other values still apply. Names that are
 * not in the table only cause warnings, and travel through the extras value back into ToJson.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/JsonReader.h"
#include "base/JsonValue.h"
#include "modules/chat/formats/SettingsDocument.h"

namespace modules::chat {
namespace {

using base::JsonValue;

// Serves both as the current settings under each parse and as the expected values; the second text
// is the SystemPrompt that a later test expects to be kept.
const ChatSettingsData Fresh{"model-a", "be brief"};

SettingsParse ParseText(const std::string& text, JsonValue& extras, const ChatSettingsData& current = Fresh) {
  return SettingsDocument::Parse(text, current, extras);
}

// For tests that look only at the settings and problems; the unlisted members collected in extras
// are dropped.
SettingsParse ParseText(const std::string& text) {
  JsonValue extras;
  return ParseText(text, extras);
}

// Keeps the order of the problems, so comparing with a list also fixes the order in which they are
// reported.
std::vector<std::string> Messages(const SettingsParse& parse) {
  std::vector<std::string> messages;
  for (const SettingsProblem& problem : parse.Problems) messages.push_back(problem.Message);
  return messages;
}

TEST(SettingsDocument, TheDocumentOfANewRecordListsEveryKeyAndReadsBackEqual) {
  const std::string text = SettingsDocument::ToJson(Fresh);
  // Searching backwards from position 0 can match only at the start, so a result of 0 means the
  // text begins with this prefix. The comma after 1.1 matters: a longer form such as 1.10000002
  // would fail.
  EXPECT_EQ(
      text.rfind("{\r\n  \"$schema\": \"tirsane://schemas/chat-settings/1\",\r\n  \"scope\": \"user\",\r\n"
                 "  \"appearance\": {\r\n    \"theme\": \"dark\",\r\n    \"fontScale\": 1.1,",
                 0),
      0u)
      << text;
  // A member without a value is written as null instead of being left out, so the reader of the
  // document can see that the key exists.
  EXPECT_NE(text.find("\"reduceMotion\": null"), std::string::npos);
  EXPECT_NE(text.find("\"grants\": null"), std::string::npos);
  EXPECT_NE(text.find("\"visibleSlashCommands\": null"), std::string::npos);
  // The ellipsis is expected as a six-character JSON escape, not as raw UTF-8 bytes.
  EXPECT_NE(text.find("\"placeholder\": \"Ask anything\\u2026\""), std::string::npos);
  EXPECT_NE(text.back(), '\n');

  // Keys in table order, section by section.
  const JsonValue root = base::JsonReader::Parse(text);
  std::vector<std::string> written;
  // "$schema" and "scope" hold strings, so the object test skips them and only real sections are
  // compared with the table.
  for (const auto& section : root.Members())
    if (section.Value.Kind() == base::JsonValueKind::Object)
      for (const auto& member : section.Value.Members()) written.push_back(section.Name + "." + member.Name);
  std::vector<std::string> table;
  for (const auto& entry : SettingsDocument::Table()) table.push_back(entry.Section + "." + entry.Key);
  // The count is fixed by hand, so adding or removing a table row fails here until the number is
  // changed as well.
  EXPECT_EQ(table.size(), 46u);
  EXPECT_EQ(written, table);

  const SettingsParse back = ParseText(text);
  EXPECT_TRUE(back.Problems.empty());
  ASSERT_TRUE(back.Settings);
  EXPECT_EQ(*back.Settings, Fresh);
  EXPECT_TRUE(back.CanSave());
}

TEST(SettingsDocument, TextsThatCannotBeReadGiveNoSettingsAndOneError) {
  // The double comma is refused although a single trailing comma is accepted. The array and the
  // number are valid JSON, but the root must be an object.
  for (const std::string text : {"", "[]", "{\"a\": 1,, }", "5"}) {
    const SettingsParse parse = ParseText(text);
    EXPECT_FALSE(parse.Settings) << text;
    ASSERT_EQ(parse.Problems.size(), 1u) << text;
    EXPECT_TRUE(parse.Problems[0].IsError);
    EXPECT_GE(parse.Problems[0].Line, 1);
    EXPECT_FALSE(parse.CanSave());
  }
  EXPECT_EQ(ParseText("[]").Problems[0].Message, "The settings document must be a JSON object.");
  EXPECT_EQ(ParseText("{\n\n  \"a\": tru }").Problems[0].Line, 3);
}

TEST(SettingsDocument, ARepeatedNameAnywhereStopsTheRead) {
  // The name is repeated at the root, inside a section, and inside an array under an unlisted
  // name, so the check has to cover the whole tree and not just known keys.
  for (const std::string text :
       {R"({"appearance": {}, "appearance": {}})", R"({"composer": {"maxLines": 3, "maxLines": 4}})",
        R"({"x": [{"deep": 1, "deep": 2}]})"}) {
    const SettingsParse parse = ParseText(text);
    EXPECT_FALSE(parse.Settings) << text;
    ASSERT_EQ(parse.Problems.size(), 1u);
    EXPECT_EQ(parse.Problems[0].Line, 0);
    EXPECT_EQ(parse.Problems[0].Message.rfind("The document has a duplicate key. ", 0), 0u);
  }
}

TEST(SettingsDocument, CommentsAndTrailingCommasPass) {
  const SettingsParse parse = ParseText("// mine\n{ /* a */ \"composer\": { \"maxLines\": 12, }, }");
  EXPECT_TRUE(parse.Problems.empty());
  ASSERT_TRUE(parse.Settings);
  EXPECT_EQ(parse.Settings->ComposerMaxLines, 12);
}

TEST(SettingsDocument, EachWrongValueIsReportedAndTheRestStillApplies) {
  struct Case {
    std::string Text;
    std::string Message;
  };
  // Whole numbers are judged by how they are written, so 2.0 is refused, and 2147483648 is one
  // above the largest 32-bit int. 1e39 fits a double but exceeds the float range of about 3.4e38.
  // Numbers in quotes are not converted.
  const Case cases[] = {
      {R"({"appearance": {"theme": 5}})", "\"appearance.theme\" is not a valid string."},
      {R"({"composer": {"maxLines": 7.5}})", "\"composer.maxLines\" is not a valid whole number."},
      {R"({"composer": {"maxLines": 2.0}})", "\"composer.maxLines\" is not a valid whole number."},
      {R"({"composer": {"maxLines": 2147483648}})", "\"composer.maxLines\" is not a valid whole number."},
      {R"({"composer": {"maxLines": "2"}})", "\"composer.maxLines\" is not a valid whole number."},
      {R"({"appearance": {"railExpanded": null}})", "\"appearance.railExpanded\" cannot be null."},
      {R"({"appearance": {"fontScale": 1e39}})", "\"appearance.fontScale\" is not a finite number."},
      {R"({"appearance": {"fontScale": "1.5"}})", "\"appearance.fontScale\" is not a valid number."},
      {R"({"appearance": {"reduceMotion": 1}})", "\"appearance.reduceMotion\" is not a valid true or false."},
      {R"({"agents": {"grants": "a"}})", "\"agents.grants\" is not a valid list."},
      {R"({"agents": {"grants": [1]}})", "\"agents.grants\" is not a valid list."},
      {R"({"advanced": {"logLevel": {}}})", "\"advanced.logLevel\" is not a valid string."},
      {R"({"advanced": []})", "\"advanced\" should be an object."},
  };
  for (const Case& c : cases) {
    // Cuts the closing brace of the root and adds a second section, so {"advanced": []} becomes
    // {"advanced": [], "data": {"historyBudgetChars": 77}}. Each case text must therefore end with
    // the root's brace.
    const std::string text = c.Text.substr(0, c.Text.size() - 1) + R"(, "data": {"historyBudgetChars": 77}})";
    const SettingsParse parse = ParseText(text);
    EXPECT_EQ(Messages(parse), std::vector<std::string>{c.Message}) << c.Text;
    ASSERT_TRUE(parse.Settings);
    EXPECT_EQ(parse.Settings->HistoryBudgetChars, 77) << c.Text;
    // Holds for the theme case too: a value of the wrong kind leaves the current one in place.
    EXPECT_EQ(parse.Settings->Theme, Fresh.Theme);
    EXPECT_EQ(parse.Settings->ComposerMaxLines, Fresh.ComposerMaxLines);
    EXPECT_FALSE(parse.CanSave());
  }
}

TEST(SettingsDocument, NullUnsetsWhatMayBeAbsentAndAMissingKeyKeepsItsValue) {
  // Null is accepted here because these members may be absent; for "railExpanded" the same null is
  // an error.
  const SettingsParse parse =
      ParseText(R"({"appearance": {"readingWidth": null, "reduceMotion": true, "theme": null},
     "agents": {"grants": ["a", null], "maxToolCalls": 9999}})");
  EXPECT_TRUE(parse.Problems.empty());
  ASSERT_TRUE(parse.Settings);
  EXPECT_EQ(parse.Settings->ReadingWidth, std::nullopt);
  EXPECT_EQ(parse.Settings->ReduceMotion, true);
  EXPECT_EQ(parse.Settings->Theme, std::nullopt);
  ASSERT_TRUE(parse.Settings->EnabledToolGrants);
  // A null inside the list stays as an entry of its own, while a number there would make the whole
  // list invalid.
  EXPECT_EQ(*parse.Settings->EnabledToolGrants, (std::vector<NullableText>{"a", std::nullopt}));
  EXPECT_EQ(parse.Settings->MaxToolCalls, 9999);
  // No "data" section: the data members stay as they were.
  EXPECT_EQ(parse.Settings->SystemPrompt, "be brief");
  EXPECT_EQ(parse.Settings->HistoryBudgetChars, Fresh.HistoryBudgetChars);
  EXPECT_TRUE(parse.CanSave());
}

TEST(SettingsDocument, UnlistedMembersAreKeptWarnedAboutAndWrittenBack) {
  JsonValue extras;
  const SettingsParse parse = ParseText(
      R"({"x": {"y": [1]}, "$schema": "other", "scope": "workspace", "appearance": {"Theme": "light"}})",
      extras);
  // The order is not that of the text: the unlisted key inside a known section comes first, then
  // the unknown section, then the scope. The foreign "$schema" value causes no message.
  EXPECT_EQ(Messages(parse),
            (std::vector<std::string>{
                "\"appearance.Theme\" is not a setting this build knows. It is kept, not discarded.",
                "\"x\" is not a section this build knows. It is kept, not discarded.",
                "\"scope\" is kept as \"workspace\", but this build does not act on it."}));
  for (const SettingsProblem& problem : parse.Problems) EXPECT_FALSE(problem.IsError);
  EXPECT_TRUE(parse.CanSave());
  // Names are matched by case, so "Theme" does not set "theme".
  EXPECT_EQ(parse.Settings->Theme, "dark");

  const std::string text = SettingsDocument::ToJson(*parse.Settings, &extras);
  const JsonValue root = base::JsonReader::Parse(text);
  const auto& members = root.Members();
  // Two leading strings, five known sections and the unknown "x" make eight. "$schema" is written
  // with the build's own value, while "scope" keeps the one that was read.
  ASSERT_EQ(members.size(), 8u);
  EXPECT_EQ(members[0].Value.GetString(), "tirsane://schemas/chat-settings/1");
  EXPECT_EQ(members[1].Name, "scope");
  EXPECT_EQ(members[1].Value.GetString(), "workspace");
  EXPECT_EQ(members[6].Name, "advanced");
  EXPECT_EQ(members[7].Name, "x");
  const auto& appearance = members[2].Value.Members();
  // An unlisted key goes after the listed keys of its section, just as "x" goes after the known
  // sections.
  EXPECT_EQ(appearance[appearance.size() - 2].Name, "railExpanded");
  EXPECT_EQ(appearance.back().Name, "Theme");

  // "user" and null scopes pass quietly.
  EXPECT_TRUE(ParseText(R"({"scope": "user"})").Problems.empty());
  EXPECT_TRUE(ParseText(R"({"scope": null})").Problems.empty());
}

}  // namespace
}  // namespace modules::chat
