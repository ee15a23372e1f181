/*
 * Feeds small JSON texts to MainViewContract::Parse and compares its findings word for word and in
 * order: Problems for broken rules, NotDrawn for keys the view cannot show, HostOwned for keys
 * left to the host. Foot actions are followed from condition text, through the parsed condition,
 * to the EnabledFor answer for a set of ticked rows. The audit tests then walk one large document
 * from its top-level keys down to nested blade fields. A contract without columns reports that
 * first, so the helpers drop the first problem before comparing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "markup/contracts/DocumentationKey.h"
#include "markup/contracts/MainViewContract.h"
#include "markup/frames/MainView.h"

namespace markup {
namespace {

using Lines = std::vector<std::string>;

// The findings after the no-column sentence every contract without columns has.
Lines ProblemsOf(const std::string& json) {
  Lines problems = MainViewContract::Parse(json).Problems();
  // Needs a json without columns: with valid columns this would drop a real finding, or erase from
  // an empty vector, which is undefined behaviour.
  problems.erase(problems.begin());
  return problems;
}

// Count and variant are separate rules. Three actions without a variant break only the count,
// because a missing variant reads as Secondary, and two Primary ones break only the variant rule.
// The variant is compared with its exact case, so two lower-case "primary" entries pass.
TEST(MainViewActionsTest, HeaderActions) {
  struct Case {
    const char* actions;
    Lines problems;
  };
  for (const Case& c : std::vector<Case>{
           {R"([{"label": "a"}, {"label": "b"}, {"label": "c"}])",
            {"headerActions: 3 — at most two, the Primary create and one list-wide action"}},
           {R"([{"variant": "Primary"}, {"variant": "Primary"}])", {"headerActions: more than one Primary"}},
           {R"([{"variant": "primary"}, {"variant": "primary"}])", {}},
       }) {
    SCOPED_TRACE(c.actions);
    EXPECT_EQ(ProblemsOf(std::string(R"({"headerActions": )") + c.actions + "}"), c.problems);
  }
  const auto contract = MainViewContract::Parse(R"({"headerActions": [{"label": "a", "glyph": 3}, {}, {}]})");
  // Going over the limit of two is reported but nothing is cut: all three entries stay, the two
  // empty objects included. The ASSERT stops the test before the next line indexes a list that
  // might be too short.
  ASSERT_EQ(contract.HeaderActions().size(), 3u);
  // The number given as glyph reads as no glyph instead of failing the parse.
  EXPECT_EQ(contract.HeaderActions()[0], (MainViewHeaderAction{"a", std::nullopt, "Secondary"}));
}

// The label rule looks for an empty text without trimming, so " " passes while "" and a missing
// label do not. An unknown glyph is no problem, only a NotDrawn line, because the action still
// draws without its icon.
TEST(MainViewActionsTest, FootActionLabelGlyphAndVariant) {
  struct Case {
    const char* footAction;
    Lines problems;
    Lines notDrawn;
  };
  for (const Case& c : std::vector<Case>{
           {R"({"label": ""})", {"footAction.label: a foot action names what it does"}, {}},
           {R"({})", {"footAction.label: a foot action names what it does"}, {}},
           {R"({"label": " "})", {}, {}},
           {R"({"label": "Add", "glyph": "Add"})", {}, {}},
           {R"({"label": "Add", "glyph": ""})", {}, {}},
           {R"({"label": "Add box", "glyph": "add-box-outline"})",
            {},
            {"footAction.glyph: 'add-box-outline' is not in the toolkit's icon set, so Add box draws without "
             "it"}},
       }) {
    SCOPED_TRACE(c.footAction);
    const auto contract = MainViewContract::Parse(std::string(R"({"footAction": )") + c.footAction + "}");
    Lines problems = contract.Problems();
    problems.erase(problems.begin());
    EXPECT_EQ(problems, c.problems);
    EXPECT_EQ(contract.NotDrawn(), c.notDrawn);
    // Dereferencing is valid in each case because a footAction object yields an action even when
    // it is empty. The default here is Primary, while a header action falls back to Secondary.
    EXPECT_EQ(contract.FootAction()->Variant, "Primary");
  }
  // Plain auto copies the action out of the temporary contract. A reference would dangle once this
  // statement ends.
  const auto action =
      *MainViewContract::Parse(R"({"footAction": {"label": "Assign  Driver", "glyph": "add"}})").FootAction();
  // The name is derived from the label: lower case, with the two blanks between the words giving
  // one dash.
  EXPECT_EQ(action.Name(), "assign-driver");
  EXPECT_EQ(action.Glyph, "add");
  EXPECT_NE(action.ToString().find("Name = assign-driver"), std::string::npos);
  // A foot action written as a bare string is no action at all; its text is not taken as the
  // label.
  EXPECT_EQ(MainViewContract::Parse(R"({"footAction": "Assign"})").FootAction(), std::nullopt);
}

TEST(MainViewActionsTest, FootConditions) {
  const Lines kinds{"Import", "Export"};
  // Two fields are needed for the outcome: parses false means no condition at all, while parses
  // true with an empty kind means a condition that accepts a row of any kind.
  struct Case {
    const char* text;
    bool parses;
    std::optional<std::string> kind;
  };
  // The form is "at least one", an optional kind, a noun, "ticked". The noun is line, row, record
  // or the singular passed in, here "container", which also matches as "Container". The fixed
  // words and the kinds keep their case, so "import" is not "Import", and "All" fails because it
  // is not in the list. Blanks, tabs and line ends around or between words do not matter.
  for (const Case& c : std::vector<Case>{
           {"at least one line ticked", true, std::nullopt},
           {"  at least one Import row ticked  ", true, "Import"},
           {"at least one container ticked", true, std::nullopt},
           {"at  least\tone Export record ticked", true, "Export"},
           {"at least one Container ticked", true, std::nullopt},
           {"At Least One Import Line Ticked", false, std::nullopt},
           {"at least one import line ticked", false, std::nullopt},
           {"at least one All line ticked", false, std::nullopt},
           {"at least one Import box ticked", false, std::nullopt},
           {"at least two lines ticked", false, std::nullopt},
           {"at least one Import line ticked\n", true, "Import"},
       }) {
    SCOPED_TRACE(c.text);
    const auto condition = MainViewFootAction::ParseCondition(c.text, &kinds, "container");
    ASSERT_EQ(condition.has_value(), c.parses);
    if (condition) {
      EXPECT_EQ(condition->Kind, c.kind);
    }
  }
  // A kind while the contract has no kinds, and a noun with no singular to match.
  EXPECT_EQ(MainViewFootAction::ParseCondition("at least one Import line ticked", nullptr, "container"),
            std::nullopt);
  EXPECT_EQ(MainViewFootAction::ParseCondition("at least one container ticked", &kinds, ""), std::nullopt);

  // The document lists no kinds, so the text that parsed above with Import in the list gives no
  // condition here. The action is kept, and the finding goes to NotDrawn.
  const auto contract = MainViewContract::Parse(
      R"({"footAction": {"label": "Book", "enabledWhen": "at least one Import line ticked"}})");
  EXPECT_EQ(
      contract.NotDrawn(),
      Lines{"footAction.enabledWhen: 'at least one Import line ticked' is not a condition the view evaluates "
            "('at least one [<kind>] line ticked') — the action is drawn and never enabled"});
}

TEST(MainViewActionsTest, EnabledForTickedRows) {
  using Row = std::string;  // a row here is just its kind
  const std::function<std::string(const Row&, std::string_view)> cell = [](const Row& row, std::string_view) {
    return row;
  };
  // No condition text means enabled, even with nothing ticked.
  MainViewFootAction always{"Go"};
  EXPECT_TRUE(always.EnabledFor<Row>({}, cell, "kind"));
  // Condition text without a parsed condition, as ParseCondition leaves it for words it cannot
  // read, keeps the action disabled whatever is ticked.
  MainViewFootAction never{"Go", std::nullopt, "Primary", "at least one crate ticked", std::nullopt};
  EXPECT_FALSE(never.EnabledFor<Row>({"Import"}, cell, "kind"));
  // A condition without a kind needs one ticked row and does not care which.
  MainViewFootAction any{"Go", std::nullopt, "Primary", "at least one line ticked", MainViewFootCondition{}};
  EXPECT_FALSE(any.EnabledFor<Row>({}, cell, "kind"));
  EXPECT_TRUE(any.EnabledFor<Row>({"Export"}, cell, "kind"));
  MainViewFootAction imports{"Go", std::nullopt, "Primary", "at least one Import line ticked",
                             MainViewFootCondition{"Import"}};
  // Kinds are compared exactly: "import" differs in case and "Import " by its trailing blank, so
  // none of the three rows counts.
  EXPECT_FALSE(imports.EnabledFor<Row>({"Export", "import", "Import "}, cell, "kind"));
  int asked = 0;
  const std::function<std::string(const Row&, std::string_view)> counting = [&](const Row& row,
                                                                                std::string_view key) {
    // The key given to EnabledFor must reach the cell reader unchanged, since that is how the
    // reader knows which column holds the kind.
    EXPECT_EQ(key, "direction");
    ++asked;
    return row;
  };
  // The matching row is put first on purpose: an early exit would leave asked at 1.
  EXPECT_TRUE(imports.EnabledFor<Row>({"Import", "Export"}, counting, "direction"));
  EXPECT_EQ(asked, 2);  // every ticked row is read
  // The reader is checked before any row is looked at, so a null one throws even with an empty
  // selection.
  EXPECT_THROW(imports.EnabledFor<Row>({}, nullptr, "kind"), base::ArgumentNullException);
}

// Keys fall into four groups: those the loader reads and those that only document (note, hint,
// v3notes) are silent, host-owned ones go to HostOwned, and the rest go to NotDrawn. Case matters,
// so "Entity" is reported as unread, and "vx" is no version note because no digit follows the v.
TEST(MainViewActionsTest, TheAuditClassesEveryKey) {
  const auto contract = MainViewContract::Parse(R"({
      "sort": "eta ascending", "title": "x", "groupBy": "customer", "designNotes": 1, "note": 1, "hint": 1,
      "rulingOnDrafts": 1, "footerRuling": 1, "v3notes": 1, "Entity": "Order", "ruling": 1, "vx": 1, "$schema": 1,
      "columns": [{"key": "a", "width": "8px", "keep": true}, {"key": "b", "width": "8px", "keep": true},
                  {"key": "c", "width": "8px", "keep": true, "tone": "red", "derivedDefinition": {"a": 1},
                   "value": {"sub": "x", "value": 1, "dot": "d", "more": 1}}],
      "headerActions": [{"label": "a", "opens": ["x", "y"]}],
      "footAction": {"label": "Go", "calls": "go", "see": "x", "other": true},
      "ticks": {"eligible": true, "ineligibleRow": 1, "bulk": {"decision": 1, "odd": 1}, "delete": {"rule": "r"}},
      "blade": {"ruleNote": 1, "status": null, "empty": {"body": "b", "extra": 1},
        "actions": [{"label": "Edit", "first": true, "shownWhen": "x", "refusals": [{"when": "w", "clock": 3, "nope": 1}]}],
        "sections": [{"label": "G", "kind": "group", "unread": 1, "fields": [{"nope": 1}]},
                     {"label": "R", "kind": "rows", "unread": 1, "badge": 1, "fields": [{"label": "f", "tone": "t", "shownWhen": 1}]}]}
    })");
  // Each line is the path, with zero-based indexes, and the value. Strings lose their quotes,
  // while objects, arrays, true and null stay as written in the JSON, so a change in how values
  // are printed shows up here.
  EXPECT_EQ(contract.HostOwned(),
            (Lines{"sort: eta ascending", "columns[2].derivedDefinition: {\"a\": 1}",
                   "headerActions[0].opens: [\"x\", \"y\"]", "footAction.calls: go", "ticks.eligible: true",
                   "ticks.delete.rule: r", "blade.status: null", "blade.actions[0].refusals[0].clock: 3",
                   "blade.sections[1].fields[0].tone: t"}));
  // The order is part of the check: top-level keys, columns, foot action, ticks, then the blade
  // with its empty state, actions and sections. The line for the group section comes last although
  // it has index 0. The group's own "unread" key and its field are not listed; that one sentence
  // stands for the whole section.
  EXPECT_EQ(
      contract.NotDrawn(),
      (Lines{
          "title: the view loader does not read this key, so nothing draws it",
          "groupBy: the list's Group by switch and its two-level bands are not drawn",
          "Entity: the view loader does not read this key, so nothing draws it",
          "vx: the view loader does not read this key, so nothing draws it",
          "columns[2].tone: the column's tone is not read — the cell's colour is the host's Tone hook with "
          "no default",
          "columns[2].value.sub: a second line under the cell is not drawn — DataGridColumn draws one line "
          "of text",
          "columns[2].value.more: the view loader does not read this key, so nothing draws it",
          "footAction.other: the view loader does not read this key, so nothing draws it",
          "ticks.ineligibleRow: a locked row's disabled fill is not drawn — the tick locks, the row does not",
          "ticks.bulk.odd: the view loader does not read this key, so nothing draws it",
          "blade.ruleNote: the blade's rule note, chosen by its when, is not drawn — the pane has no slot "
          "for it",
          "blade.empty.extra: the view loader does not read this key, so nothing draws it",
          "blade.actions[0].shownWhen: the action shows only while its condition holds — the blade draws "
          "every "
          "action and cannot hide one",
          "blade.actions[0].refusals[0].nope: the view loader does not read this key, so nothing draws it",
          "blade.sections[1].unread: the view loader does not read this key, so nothing draws it",
          "blade.sections[1].badge: the section's badge is not drawn — the Expander header is its label "
          "alone",
          "blade.sections[1].fields[0].shownWhen: the pair shows only while its condition holds — the blade "
          "draws it always, as — when empty",
          "blade.sections[0]: 'G' is a group section — the blade draws pairs, rows, notes, stanzas and "
          "components; a group is not drawn yet"}));
}

TEST(MainViewActionsTest, TheAuditStopsWhereTheDocumentIsNotAnObject) {
  // Ticks that are not an object are not audited; a blade that is not one ends the audit and fails the read.
  EXPECT_EQ(MainViewContract::Parse(R"({"ticks": [{"odd": 1}]})").NotDrawn(), Lines{});
  // An array entry of the wrong type throws, unlike an object entry with a wrong value inside,
  // which is read with defaults.
  EXPECT_THROW(MainViewContract::Parse(R"({"blade": {"actions": [1]}})"), base::InvalidOperationException);
  EXPECT_THROW(MainViewContract::Parse(R"({"blade": {"sections": ["pairs"]}})"),
               base::InvalidOperationException);
  // The same holds one level deeper: the section is a valid object, and the number among its
  // fields still fails the read.
  EXPECT_THROW(MainViewContract::Parse(R"({"blade": {"sections": [{"kind": "rows", "fields": [1]}]}})"),
               base::InvalidOperationException);
}

// The accepted keys are note and hint exactly, names that start with "ruling" or end with
// "Ruling", and names that start with v and a digit. Each rejected key misses one of these by a
// letter or by case. Widening the match would silence audit lines for real keys.
TEST(MainViewActionsTest, DocumentationKeys) {
  for (const char* key :
       {"note", "hint", "ruling", "rulingOnDrafts", "Ruling", "footerRuling", "v2notes", "v0"})
    EXPECT_TRUE(IsDocumentationKey(key)) << key;
  for (const char* key : {"Note", "notes", "rulin", "ruled", "footerruling", "v", "vx", "V2", ""})
    EXPECT_FALSE(IsDocumentationKey(key)) << key;
}

// Runs of blanks become one dash and outer blanks vanish. Lower-casing reaches beyond ASCII, as É
// shows, and a tab is not a blank here, so it stays in the slug. An empty label gives an empty
// slug.
TEST(MainViewActionsTest, Slugs) {
  for (const auto& [label, slug] :
       std::vector<std::pair<std::string, std::string>>{{"Assign  Driver", "assign-driver"},
                                                        {"  Book   a  slot ", "book-a-slot"},
                                                        {"", ""},
                                                        {"ÉTÉ Plan", "été-plan"},
                                                        {"Tab\tkept", "tab\tkept"}})
    EXPECT_EQ(MainView::Slug(label), slug) << label;
}

}  // namespace
}  // namespace markup
