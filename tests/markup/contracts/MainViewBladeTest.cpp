/*
 * Checks the blade, from its actions and sections to its incomplete line and empty state, and the
 * text helpers that templates rely on. WithBlade supplies one column that breaks no rule, so the
 * problems compared are the blade's own and nothing has to be dropped from the list first. Rule
 * breaks are read from Problems, while the values that survive parsing are read from Blade. The
 * later tests cover Fill, Tokens, ResolvePairs, AsCount and WithoutCitation, whose effects also
 * show in the empty-state titles.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "markup/contracts/MainViewContract.h"

namespace markup {
namespace {

using Lines = std::vector<std::string>;

// The blade text is pasted in unquoted, so it must be one complete JSON value. The column is kept
// and has a pixel width; without either, a column finding would mix into the lists the tests
// compare.
MainViewContract WithBlade(const std::string& blade) {
  return MainViewContract::Parse(R"({"columns": [{"key": "k", "width": "8px", "keep": true}], "blade": )" +
                                 blade + "}");
}

TEST(MainViewBladeTest, ActionNamesAndOrderRules) {
  struct Case {
    const char* actions;
    Lines problems;
  };
  // The sentences have fixed wording: "Delete is last" is reported for a and b because a carries
  // the last flag without standing at the end. "Edit comes first" appears once although two Edit
  // actions follow Open. A rule of blanks counts as no rule, and only the JSON value false
  // disables an action, so the string "no" needs no reason.
  for (const Case& c : std::vector<Case>{
           {R"([{"label": "Delete", "last": true, "variant": "Primary"}])",
            {"blade.actions: Delete is Subtle"}},
           {R"([{"label": "Delete", "last": true}])", {}},
           {R"([{"label": "Open"}, {"label": " Edit "}, {"label": "Edit"}])",
            {"blade.actions: Edit comes first"}},
           {R"([{"label": "Edit", "first": true}, {"label": "Also", "first": true}])",
            {"blade.actions: only the first action is first"}},
           {R"([{"label": "a", "last": true}, {"label": "b", "last": true}])",
            {"blade.actions: Delete is last"}},
           {R"([{"label": "Hold", "enabled": false, "rule": "   "}])",
            {"blade.actions[0]: Hold is disabled and says no rule — a refused action carries its reason"}},
           {R"([{"label": "Hold", "enabled": "no"}])", {}},
       }) {
    SCOPED_TRACE(c.actions);
    EXPECT_EQ(WithBlade(std::string(R"({"actions": )") + c.actions + "}").Problems(), c.problems);
  }
  // One list mixes good and malformed actions to show that a wrong value inside an action falls
  // back to a default and the action keeps its place. The result is copied, so it outlives the
  // temporary contract.
  const auto blade = WithBlade(R"({"actions": [{"label": "Edit", "first": true, "last": true}, {"label": 3},
      {"label": "Go", "enabled": "no", "refusals": [{"when": "w", "rule": "r"}, {}], "confirm": "Sure?", "glyph": "add"},
      {"label": "Delete", "last": true}]})")
                         .Blade();
  ASSERT_EQ(blade.Actions.size(), 4u);
  EXPECT_EQ(blade.Actions[0].Name, "edit");
  // The label is a number and reads as empty, so there is nothing to make a slug from; the name is
  // then built from the zero-based position, which is 1 here.
  EXPECT_EQ(blade.Actions[1].Name, "action-1");
  EXPECT_EQ(blade.Actions[1].Label, "");
  EXPECT_EQ(blade.Actions[1].Variant, "Subtle");
  EXPECT_TRUE(blade.Actions[2].Enabled);
  // An empty refusal object is kept as two empty texts and not skipped, so the refusals stay in
  // step with the document.
  EXPECT_EQ(blade.Actions[2].Refusals, (std::vector<MainViewRefusal>{{"w", "r"}, {"", ""}}));
  EXPECT_EQ(blade.Actions[2].Confirm, "Sure?");
  EXPECT_EQ(blade.Actions[3].Name, "delete");
}

// Each section here tests a different fallback, and all six stay in the list even when their kind
// is rejected, so the indexes in the findings and in Sections agree.
TEST(MainViewBladeTest, Sections) {
  const auto contract = WithBlade(R"({"sections": [
      {"label": "Loose"},
      {"label": "P", "kind": "pairs", "glyph": "", "fields": [{"label": "a"}, {"label": "b", "key": "k", "mono": true}]},
      {"label": "R", "kind": "rows", "glyph": "  add ", "fields": [{"label": "a"}], "columns": ["A", 2, false, null], "open": false},
      {"label": "C", "kind": "component", "component": " ", "glyph": "nope"},
      {"label": "G", "kind": "group", "component": "X"},
      {"label": "N", "kind": "Note", "note": "text"}]})");
  // A missing kind is reported as '' and "Note" is refused for its capital. Field 'a' without a
  // key is a problem in the pairs section, but the same field in the rows section is not. A
  // component of blanks counts as no component.
  EXPECT_EQ(
      contract.Problems(),
      (Lines{
          "blade.sections[0].kind: '' (Loose) is not a section kind (pairs | rows | note | stanzas | group | "
          "component)",
          "blade.sections[1].fields[0]: 'a' names no key, derive or literal — nothing says what it shows",
          "blade.sections[3].component: 'C' is a component section and names no component — nothing says "
          "what draws it",
          "blade.sections[5].kind: 'Note' (N) is not a section kind (pairs | rows | note | stanzas | group | "
          "component)"}));
  // The glyph "  add " gives no line because the icon lookup trims it, and an empty glyph gives
  // none because it reads as absent.
  EXPECT_EQ(
      contract.NotDrawn(),
      (Lines{"blade.sections[3].glyph: 'nope' is not in the toolkit's icon set, so C draws without it",
             "blade.sections[4]: 'G' is a group section — the blade draws pairs, rows, notes, stanzas and "
             "components; a group is not drawn yet"}));
  const auto& sections = contract.Blade().Sections;
  EXPECT_EQ(sections[1].Glyph, std::nullopt);
  EXPECT_EQ(sections[1].Fields[1], (MainViewPair{"b", "k", std::nullopt, std::nullopt, true, false}));
  EXPECT_EQ(sections[2].Glyph, "  add ");  // known once trimmed, kept as written
  // Cells that are not strings become text in place: 2 gives "2", false gives "False" and null
  // gives "". Dropping the null would shift the headings after it.
  EXPECT_EQ(sections[2].Columns, (Lines{"A", "2", "False", ""}));
  EXPECT_FALSE(sections[2].Open);
  EXPECT_TRUE(sections[1].Open);
  // The blank is kept as written even though the rule above reports it; checking does not change
  // the value.
  EXPECT_EQ(sections[3].Component, " ");
  // "X" is not kept, because the section that names it is a group and not a component section.
  EXPECT_EQ(sections[4].Component, std::nullopt);
  // The note text is read although the kind "Note" was rejected.
  EXPECT_EQ(sections[5].Note, "text");
}

// The first colon ends the lead and commas split the rest. In " Lead : a : b ,, c " the second
// colon stays inside the field "a : b", the parts are trimmed, and the empty part between the two
// commas is dropped. An empty lead is allowed, but a line without fields is not.
TEST(MainViewBladeTest, IncompleteLine) {
  struct Case {
    const char* line;
    std::optional<MainViewIncomplete> incomplete;
  };
  for (const Case& c : std::vector<Case>{
           {R"("Missing for dispatch: chassis, seal")",
            MainViewIncomplete{"Missing for dispatch", {"chassis", "seal"}}},
           {R"(":a")", MainViewIncomplete{"", {"a"}}},
           {R"(" Lead : a : b ,, c ")", MainViewIncomplete{"Lead", {"a : b", "c"}}},
           {R"("no colon")", std::nullopt},
           {R"("ends at:")", std::nullopt},
           {R"(4)", std::nullopt},
       }) {
    SCOPED_TRACE(c.line);
    const auto contract = WithBlade(std::string(R"({"incomplete": {"line": )") + c.line + "}}");
    EXPECT_EQ(contract.Blade().Incomplete, c.incomplete);
    // A line that gives no fields is reported once, and that includes the number 4; one that
    // parses reports nothing.
    EXPECT_EQ(contract.Problems().size(), c.incomplete ? 0u : 1u);
  }
  const MainViewIncomplete incomplete{"Missing for dispatch", {"chassis", "booking", "seal"}};
  // The predicate answers whether a field is still missing. The fields it accepts keep their
  // order, so leaving out booking joins chassis and seal.
  EXPECT_EQ(incomplete.LineFor([](std::string_view field) { return field != "booking"; }),
            "Missing for dispatch: chassis, seal");
  // With nothing missing there is no line at all, not a lead with an empty list behind it.
  EXPECT_EQ(incomplete.LineFor([](std::string_view) { return false; }), std::nullopt);
  EXPECT_THROW(incomplete.LineFor(nullptr), base::ArgumentNullException);
  EXPECT_EQ(WithBlade(R"({"incomplete": {"line": "x"}})").Problems(),
            Lines{"blade.incomplete.line: 'x' names no fields — the line is a lead, a colon and the fields, "
                  "comma-separated"});
}

TEST(MainViewBladeTest, EmptyStateTexts) {
  const std::string words = R"("plural": "Orders", "singular": "order", "entity": "ord", )";
  const auto both = MainViewContract::Parse(
      "{" + words +
      R"("blade": {"empty": {"titleFrom": "{count} {singular|plurals} · {entity} {x}", "title": "T"}}})");
  EXPECT_EQ(both.EmptyTitle(), "Orders");
  // In {singular|plurals} both words are literal text: the count 1 picks the first, so the
  // contract's own singular "order" does not appear. {entity} is filled with "ord", and the
  // unknown {x} stays as written. The fixed title "T" is not used while titleFrom is there, and
  // without a count EmptyTitle gives the plural.
  EXPECT_EQ(both.EmptyTitleFor("1"), "1 singular · ord {x}");
  const auto own =
      MainViewContract::Parse("{" + words + R"("blade": {"empty": {"title": "Nothing", "body": "B"}}})");
  EXPECT_EQ(own.EmptyTitle(), "Nothing");
  EXPECT_EQ(own.EmptyTitleFor("3"), "Nothing");
  EXPECT_EQ(own.EmptyBody(), "B");
  // The j in the raw string delimiter is needed because the JSON holds a closing parenthesis
  // followed by a quote, which would end a plain R"( literal early.
  const auto cited =
      MainViewContract::Parse("{" + words + R"j("blade": {"empty": {"titleFrom": " (round 2)"}}})j");
  // Stripping the citation leaves an empty text, which still counts as given: EmptyTitleFor
  // returns "" and does not fall back to the plural.
  EXPECT_EQ(cited.Blade().EmptyTitleFrom, "");
  EXPECT_EQ(cited.EmptyTitleFor("2"), "");
  EXPECT_EQ(cited.EmptyTitle(), "Orders");
  EXPECT_EQ(cited.EmptyBody(), "Select an order to read it.");
  // Written as empty in the document, by contrast, titleFrom counts as absent.
  EXPECT_EQ(MainViewContract::Parse(R"({"blade": {"empty": {"titleFrom": ""}}})").Blade().EmptyTitleFrom,
            std::nullopt);
  EXPECT_EQ(MainViewContract::Parse(R"({"blade": {"empty": "x"}})").Blade(), MainViewBlade{});

  // The singular is trimmed and keeps its case; a blank one falls back to "record". Only the first
  // letter picks the article, so Item and order take "an", while the accented É is not treated as
  // a vowel and takes "a".
  for (const auto& [singular, body] : std::vector<std::pair<std::optional<std::string>, std::string>>{
           {std::nullopt, "Select a record to read it."},
           {" ", "Select a record to read it."},
           {" Item ", "Select an Item to read it."},
           {"order", "Select an order to read it."},
           {"container", "Select a container to read it."},
           {"\xC3\x89t\xC3\xA9", "Select a \xC3\x89t\xC3\xA9 to read it."}})
    EXPECT_EQ(MainViewContract::DefaultEmptyBody(singular), body);
}

TEST(MainViewBladeTest, TemplatesFillTokensPairsAndSegments) {
  using Values = std::map<std::string, std::string>;
  struct Case {
    const char* templateText;
    Values values;
    const char* filled;
  };
  // A {one|many} pair takes its first word only if the nearest number before it is 1; with no
  // number it takes the second. "lots" is no number, so {x|y} looks back to the 1 and gives x, and
  // the 1 in "x1" is part of a word and does not count.
  for (const Case& c : std::vector<Case>{
           {"{count} {order|orders} open", {{"count", "1"}}, "1 order open"},
           {"{count} {order|orders} open", {{"count", "12"}}, "12 orders open"},
           {"{count} {order|orders} open", {{"count", "1,000"}}, "1,000 orders open"},
           {"1 {order|orders} · 3 {lane|lanes}", {}, "1 order · 3 lanes"},
           {"{n} {row|rows}", {{"n", "1"}}, "1 row"},
           {"{n} {row|rows}", {}, "{n} rows"},
           {"{n} {row|rows}", {{"n", "one"}}, "one rows"},
           {"{n} {row|rows} {m} {x|y}", {{"n", "1"}, {"m", "lots"}}, "1 row lots x"},
           {"{a} · {b} · {a}", {{"a", "x"}, {"b", "y"}}, "x · y · x"},
           {"{a} · {b} · {a}", {{"a", "x"}, {"b", "x"}}, "x"},
           {"{a} · {b} · {a}", {{"a", "x"}, {"b", ""}}, "x"},
           {"  {a}  ", {{"a", "x"}}, "  x  "},
           {"{|} and {one|}", {}, " and "},
           {"x1 {a|b} 1x", {}, "x1 b 1x"},
           {"{a·b|c} · d", {}, "c · d"},
       }) {
    SCOPED_TRACE(c.templateText);
    // The two kinds of nothing differ: nullopt leaves the {token} in the text, while an empty
    // value removes it. Removing it can empty a segment between " · " marks, which then goes.
    // Equal neighbours merge afterwards, so x, "" and x end as one x, while x, y and x stay.
    const auto resolve = [&](std::string_view token) -> std::optional<std::string> {
      // A std::map with the default comparison cannot look up a string_view, so the token becomes
      // a string first.
      const auto found = c.values.find(std::string(token));
      if (found == c.values.end()) return std::nullopt;
      return found->second;
    };
    EXPECT_EQ(MainViewContract::Fill(c.templateText, resolve), c.filled);
  }
  // Repeats are listed again, pairs are skipped, and {1x} is no token because a name cannot start
  // with a digit.
  EXPECT_EQ(MainViewContract::Tokens("{a} {b|c} {a} {1x} {x1}"), (Lines{"a", "a", "x1"}));
  EXPECT_THROW(MainViewContract::Fill("x", nullptr), base::ArgumentNullException);
  // ResolvePairs by itself touches only pairs, so the unresolved {n} passes through.
  EXPECT_EQ(MainViewContract::ResolvePairs("no pairs {n}", [](std::string_view) { return std::nullopt; }),
            "no pairs {n}");
}

// A count is ASCII digits with optional commas after the first one, and outer blanks are trimmed.
// Signs, decimals and other scripts' digits give no count. A value one above INT64_MAX also gives
// none, so it cannot wrap to a negative number and pick the wrong word.
TEST(MainViewBladeTest, CountsAndCitations) {
  for (const auto& [text, count] :
       std::vector<std::pair<std::string, std::optional<std::int64_t>>>{{"1,234", 1234},
                                                                        {" 12 ", 12},
                                                                        {"0", 0},
                                                                        {"-1", std::nullopt},
                                                                        {"+1", std::nullopt},
                                                                        {"3.5", std::nullopt},
                                                                        {"two", std::nullopt},
                                                                        {"", std::nullopt},
                                                                        {" ", std::nullopt},
                                                                        {",1", std::nullopt},
                                                                        {"9223372036854775807", INT64_MAX},
                                                                        {"9223372036854775808", std::nullopt},
                                                                        {"\xD9\xA1", std::nullopt}})
    EXPECT_EQ(MainViewContract::AsCount(text), count) << text;

  // A citation is a closing parenthesis group holding the lower-case word "round" and a number. It
  // goes together with the blanks around it, and other words may stand beside it, as in "(as of
  // round 12, final)". It stays when text follows it, when the number is spelled out, or when
  // "round" is only part of "around".
  for (const auto& [text, stripped] : std::vector<std::pair<std::string, std::string>>{
           {"{count} open orders (agreed in round 4)", "{count} open orders"},
           {"Orders (Round 2)", "Orders (Round 2)"},
           {"Orders (round two)", "Orders (round two)"},
           {"Orders (round 2) and more", "Orders (round 2) and more"},
           {"Orders (as of round 12, final)  ", "Orders"},
           {"Orders (around 2)", "Orders (around 2)"}})
    EXPECT_EQ(MainViewContract::WithoutCitation(text), stripped) << text;
}

}  // namespace
}  // namespace markup
