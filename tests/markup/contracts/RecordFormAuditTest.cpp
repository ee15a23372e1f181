/*
 * Checks how RecordFormContract::Parse sorts what a JSON contract says into three lists: Problems
 * for what it refuses, NotDrawn for what has no effect on the drawn form, and HostOwned for what
 * it leaves to the host. Small helpers wrap a JSON fragment in a one-tab contract, tables of cases
 * feed them, and the lists are compared whole, so a change in wording, path or order fails a test.
 * The form has its own HostOwned list, while a collection tab keeps one on its Collection object.
 * Later tests also read back parsed columns, child dialogs and pickers, and run picker filters
 * against a small row type.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "markup/contracts/RecordFormContract.h"
#include "tirsane/controls/IRowFields.h"

namespace markup {
namespace {

using Lines = std::vector<std::string>;

// Follows the path of the key in an expected line. Where the path is a plain literal, one side
// must become a std::string first, because two character pointers cannot be added.
constexpr const char* kNotRead = ": the loader does not read this key, so nothing draws it";

// The fragments are pasted in as text, so their commas matter: keys must start with a comma
// because it follows "width": 120, and formKeys must end with one because it precedes "tabs". The
// tab's own "note" and "nothing" keys lead to no line, as the cases that expect empty lists show.
RecordFormContract WithField(const std::string& keys, const std::string& formKeys = "") {
  return RecordFormContract::Parse("{" + formKeys + R"("tabs": [{"label": "Main", "note": "x", "nothing": 1,
      "sections": [{"label": "S", "fields": [{"key": "a", "control": "TextBox", "width": 120)" +
                                   keys + "}]}]}]}");
}

TEST(RecordFormAuditTest, KeysOfTheFormItsSectionsAndFields) {
  const std::string f0 = "tabs[0].sections[0].fields[0]";
  struct Case {
    const char* name;
    std::string keys;
    Lines notDrawn;
  };
  // Key names are matched with their case: "v2" passes as documentation while "V2" is reported. A
  // key written twice gives two lines, so duplicates must survive parsing. The mono line appears
  // even though its value is the string "yes".
  for (
      const Case& c : std::vector<Case>{
          {"mono", R"(, "mono": "yes")", {f0 + ".mono: the field is not drawn in the mono face"}},
          {"an unknown key", R"(, "colour": "red")", {f0 + ".colour" + kNotRead}},
          {"documentation keys",
           R"(, "note": 1, "hint": "h", "v2": {}, "xRuling": 1, "rulingOnDates": 1, "Ruling": 1, "ruling": 1)",
           {}},
          {"a capital V", R"(, "V2": 1)", {f0 + ".V2" + kNotRead}},
          {"a key written twice",
           R"(, "colour": 1, "colour": 2)",
           {f0 + ".colour" + kNotRead, f0 + ".colour" + kNotRead}},
          {"notes of the field table", R"(, "tree": true, "optional": true)", {}},
      }) {
    SCOPED_TRACE(c.name);
    const auto contract = WithField(c.keys);
    EXPECT_EQ(contract.NotDrawn(), c.notDrawn);
    EXPECT_TRUE(contract.HostOwned().empty());
    // An unread key is reported in NotDrawn but is not an error, so Problems stays empty in these
    // cases.
    EXPECT_TRUE(contract.Problems().empty());
  }

  // Mixes form keys and field keys to show where each goes. "$schema" and "route" appear in
  // neither list, and requiredWhen goes to the host as text although the form has no field b.
  const auto form = WithField(R"(, "requiredWhen": "b is set", "scope": ["x", 1])",
                              R"("storage": {"table": "orders", "key": ["id"]}, "sources": "relay",
                                 "catalogue": true, "$schema": "x", "route": "/orders", "extra": 0, )");
  // Form lines come before field lines. A string value is shown bare, as in "sources: relay",
  // while an object or array is shown as JSON with its quotes.
  EXPECT_EQ(form.HostOwned(), (Lines{"storage: {\"table\": \"orders\", \"key\": [\"id\"]}", "sources: relay",
                                     f0 + ".requiredWhen: b is set", f0 + ".scope: [\"x\", 1]"}));
  EXPECT_EQ(
      form.NotDrawn(),
      (Lines{
          "catalogue: the form's catalogue dialog is not built from the contract — the host builds its own",
          "extra" + std::string(kNotRead)}));

  // The same key can be known at one level and unknown at another: "width" is read on a field but
  // reported on a section. "fieldArea" is accepted and gives no line.
  const auto section = RecordFormContract::Parse(R"({"tabs": [{"label": "Main", "sections": [{"label": "S",
      "component": "PostalCodeList", "endpoint": "from", "fieldArea": 300, "width": 1, "fields": [
      {"label": "Total", "control": "ReadOnly", "width": 120}]}]}]})");
  EXPECT_EQ(
      section.NotDrawn(),
      (Lines{
          "tabs[0].sections[0].component: the section's shared component (PostalCodeList) is not drawn from "
          "the contract",
          "tabs[0].sections[0].width" + std::string(kNotRead)}));
  EXPECT_EQ(section.HostOwned(), (Lines{"tabs[0].sections[0].endpoint: from"}));
}

// The comma after "kind" is already written, so keys must not be empty and must not start with a
// comma.
std::string CollectionTabContract(const std::string& keys) {
  return R"({"tabs": [{"label": "Lines", "kind": "collection", )" + keys + "}]}";
}

// The smallest column list that avoids the "names its columns" problem. It has no comma at either
// end, so callers add one on the side where more keys follow or precede.
constexpr const char* kColumn = R"("columns": [{"key": "n", "width": "40px"}])";

TEST(RecordFormAuditTest, CollectionTabs) {
  struct Case {
    const char* name;
    std::string keys;
    Lines problems;
    Lines notDrawn;
    Lines hostOwned;
  };
  // The order of lines is the loader's, not the document's: in "rules" the target problem comes
  // before the rule problem although the rule is written first. Indices count refused entries too,
  // so the fourth header act is still headerActs[3]. In "keep" the boolean false is reported but
  // the string "false" is not. The width cases need the R"j(...)j" delimiter, because minmax(80px,
  // 2fr) followed by a quote would end a plain raw string early.
  for (
      const Case& c : std::vector<Case>{
          {"no columns",
           R"("rowShape": 1, "sections": [], "note": "n")",
           {"tabs[0].columns: a collection tab names its columns"},
           {"tabs[0].sections" + std::string(kNotRead)},
           {}},
          {"Inline with a capital",
           R"("authoring": "Inline", )" + std::string(kColumn),
           {"tabs[0].authoring: 'Inline' is not an authoring mode (inline, dialog, link, none, dispatch)"},
           {},
           {}},
          {"widths",
           R"j("columns": [{"key": "a", "width": "120px"}, {"key": "b", "width": "minmax(80px, 2fr)"},
                           {"key": "c", "width": "auto"}, {"key": "d"}])j",
           {"tabs[0].columns[2].width: 'auto' (c) is not a track — a px width or minmax(floor,fr)",
            "tabs[0].columns[3].width: '' (d) is not a track — a px width or minmax(floor,fr)"},
           {},
           {}},
          {"keep",
           R"("columns": [{"key": "a", "width": "40px", "keep": false}, {"key": "b", "width": "40px", "keep": "false"},
                           {"key": "c", "width": "40px", "keep": true}])",
           {},
           {"tabs[0].columns[0].keep: false (a) — the tab keeps every column at every width; nothing drops "
            "this one"},
           {}},
          {"an edit without control",
           R"("columns": [{"key": "a", "width": "40px", "edit": {"options": {"literal": ["x"]}, "interim": 1}},
                           {"key": "b", "width": "40px", "edit": "TextBox", "options": [1]}])",
           {"tabs[0].columns[0].edit.control: '' (a) is not a control a collection cell edits with — "
            "TextBox, "
            "ComboBox, CheckBox"},
           {},
           {"tabs[0].columns[1].options: [1]"}},
          {"row actions",
           std::string(kColumn) + R"(, "rowActions": [{"act": "edit", "placement": "tab"},
                {"act": "add", "placement": "top", "enabledWhen": "n is set"},
                {"act": "remove", "placement": "row", "enabledWhen": "when it is paid", "refusal": "Paid"},
                {"act": "remove", "enabledWhen": "n != 'x'", "opens": "dialog", "size": 1}])",
           {},
           {"tabs[0].rowActions[0].placement: 'edit' is drawn on each row, not at the tab as placed",
            "tabs[0].rowActions[1].placement: 'top' is not a placement (row, tab)",
            "tabs[0].rowActions[3].size" + std::string(kNotRead)},
           {"tabs[0].rowActions[1].enabledWhen: n is set", "tabs[0].rowActions[2].refusal: Paid",
            "tabs[0].rowActions[2].enabledWhen: when it is paid"}},
          {"embedded on a dialog tab",
           std::string(kColumn) +
               R"(, "authoring": "dialog", "saveWrites": {"embedded": true, "collection": "c"})",
           {"tabs[0].dialog: a dialog tab names the child form its rows open — without one Add has nothing "
            "to open",
            "tabs[0].saveWrites.embedded: a dialog tab's rows are records of their own — only an inline "
            "tab's rows "
            "are written with the record"},
           {},
           {}},
          {"header acts",
           std::string(kColumn) +
               R"(, "headerActs": ["rate", {"name": "rate", "candidates": 2}, {"label": "X"},
                {"act": "sync", "enabledWhen": "always"}])",
           {"tabs[0].headerActs[0]: a header act is an object { act, label, enabledWhen }",
            "tabs[0].headerActs[2].act: a header act names the act it raises"},
           {"tabs[0].headerActs[1].candidates: a line with several matching rates does not open the pick "
            "dialog — "
            "Rate lines is not drawn from the contract"},
           {"tabs[0].headerActs[3].enabledWhen: always"}},
          {"rules",
           std::string(kColumn) + R"(, "rule": {"when": "total > 0"}, "target": 3)",
           {"tabs[0].target: names where the rows save — a sentence, or { collection | embedded, in }",
            "tabs[0].rule: a tab rule is a sentence, or { when, rule }"},
           {},
           {}},
          {"an empty rule",
           std::string(kColumn) + R"(, "rule": "")",
           {"tabs[0].rule: a tab rule is a sentence, or { when, rule }"},
           {},
           {}},
      }) {
    SCOPED_TRACE(c.name);
    const auto contract = RecordFormContract::Parse(CollectionTabContract(c.keys));
    EXPECT_EQ(contract.Problems(), c.problems);
    EXPECT_EQ(contract.NotDrawn(), c.notDrawn);
    // Collection is read even in the cases with problems, so a collection tab must get its object
    // even when it names no columns or an unknown authoring mode.
    EXPECT_EQ(contract.Tabs()[0].Collection->HostOwned, c.hostOwned);
    // Holds in the "embedded on a dialog tab" case as well, where the contract says true: the flag
    // is refused along with the reported problem.
    EXPECT_FALSE(contract.Tabs()[0].Collection->Embedded);
  }

  const auto capital =
      RecordFormContract::Parse(CollectionTabContract(R"("authoring": "Inline", )" + std::string(kColumn)));
  // The unknown mode is kept as written, yet it does not count as inline. A tab with no authoring
  // key at all does, as inlineTab shows further down.
  EXPECT_EQ(capital.Tabs()[0].Collection->Authoring, "Inline");
  EXPECT_FALSE(capital.Tabs()[0].Collection->Inline());

  using tirsane::GridLength;
  // Reads back the tracks, including a refused one: "auto" still has to give a usable column.
  const auto widths =
      RecordFormContract::Parse(CollectionTabContract(R"j("columns": [{"key": "a", "width": "120px"},
      {"key": "b", "width": "minmax(80px, 2fr)", "align": "Right"},
      {"key": "c", "width": "auto", "align": "right"}])j"));
  const auto& columns = widths.Tabs()[0].Collection->Columns;
  EXPECT_EQ(columns[0].Track, (GridLength{120, tirsane::GridUnitType::Pixel}));
  EXPECT_EQ(columns[0].Floor, 120);
  // minmax(80px, 2fr) becomes a star track of weight 2 with a minimum of 80, and the same 80 is
  // given as Floor. A plain "120px" uses 120 for both track and floor.
  EXPECT_EQ(columns[1].Track, (GridLength{2, tirsane::GridUnitType::Star, 80}));
  EXPECT_EQ(columns[1].Floor, 80);
  // The value "Right" with a capital is not recognised, so the column stays unaligned to the
  // right; the lowercase "right" of the third column is.
  EXPECT_FALSE(columns[1].Right);
  // The fallback for a width that is not a track is one star with a floor of 60.
  EXPECT_EQ(columns[2].Track, GridLength::Star(1));
  EXPECT_EQ(columns[2].Floor, 60);
  EXPECT_TRUE(columns[2].Right);

  const auto inlineTab = RecordFormContract::Parse(CollectionTabContract(std::string(kColumn) + R"(,
      "saveWrites": {"embedded": true}, "rule": {"when": "any line", "rule": "Lines add up"},
      "movedFrom": {"key": "k", "reads": "Moved", "readOnly": true, "carries": "rate"},
      "rowRules": [{"when": "paid", "reads": "Paid"}], "header": [], "target": {"collection": "lines", "embedded": true})"));
  // A reference into inlineTab, which must therefore stay alive until the last check on it.
  const RecordFormCollection& collection = *inlineTab.Tabs()[0].Collection;
  EXPECT_TRUE(collection.Inline());
  EXPECT_TRUE(collection.Embedded);
  EXPECT_EQ(collection.Rule, "Lines add up");
  // Both objects are split: the tab keeps the text of the rule and of "reads", and the parts it
  // does not apply itself, "when" and "carries", go to the host.
  EXPECT_EQ(collection.HostOwned, (Lines{"tabs[0].movedFrom.carries: rate", "tabs[0].rule: any line"}));
  // movedFrom turns into one more row rule. It has an empty condition, follows those from
  // rowRules, and takes its read-only flag from "readOnly".
  EXPECT_EQ(collection.Rules, (std::vector<RecordFormRowRule>{{"paid", "Paid", false}, {"", "Moved", true}}));
  // An empty header array counts as no header, not as a header without fields.
  EXPECT_FALSE(collection.Header);
  EXPECT_EQ(collection.Target, (RecordFormTarget{std::nullopt, "lines", true, std::nullopt}));
  const auto named = RecordFormContract::Parse(
      CollectionTabContract(std::string(kColumn) + R"(, "headerActs": [{"name": "rate"}])"));
  // A header act that gives just "name" uses that text for both of its values.
  EXPECT_EQ(named.Tabs()[0].Collection->HeaderActs, (std::vector<RecordFormHeaderAct>{{"rate", "rate"}}));
}

// A child dialog is parsed into a contract of its own, held in Dialog->Form, while its problems
// and undrawn keys also surface in the parent's lists under the path tabs[0].dialog.
TEST(RecordFormAuditTest, ChildDialogs) {
  struct Case {
    const char* name;
    std::string dialog;
    Lines problems;
    Lines notDrawn;
  };
  const std::string field = R"({"key": "no", "control": "TextBox", "width": 120})";
  // Sections that hold no fields count the same as no fields at all. In the last case n is a
  // column of the parent tab, but a dialog's enabledWhen looks just at the dialog's own fields, so
  // the name is refused.
  for (const Case& c : std::vector<Case>{
           {"neither fields nor sections",
            R"({"title": "Add container", "hosted": true})",
            {"tabs[0].dialog: a child dialog names its fields — without them Save commits an empty row"},
            {}},
           {"sections without fields",
            R"({"sections": [{"label": "A"}]})",
            {"tabs[0].dialog: a child dialog names its fields — without them Save commits an empty row"},
            {}},
           {"a field enabled by the parent's field",
            R"({"fields": [)" + field + R"(, {"key": "seal", "control": "TextBox", "width": 120,
               "enabledWhen": "n is set", "mono": true, "scope": 1}], "size": 2})",
            {"tabs[0].dialog: seal.enabledWhen: 'n' is not a field in this dialog"},
            {"tabs[0].dialog.size" + std::string(kNotRead),
             "tabs[0].dialog.fields[1].mono: the field is not drawn in the mono face"}},
       }) {
    SCOPED_TRACE(c.name);
    const auto contract = RecordFormContract::Parse(
        CollectionTabContract(std::string(kColumn) + R"(, "authoring": "dialog", "dialog": )" + c.dialog));
    EXPECT_EQ(contract.Problems(), c.problems);
    EXPECT_EQ(contract.NotDrawn(), c.notDrawn);
    EXPECT_TRUE(contract.Tabs()[0].Collection->HostOwned.empty());
  }

  // A flat field list without a title gets wrapped so that it can be drawn like an ordinary form:
  // one fields tab, one section, span 1.
  const auto flat =
      RecordFormContract::Parse(CollectionTabContract(std::string(kColumn) + R"(, "authoring": "dialog",
      "dialog": {"saveRule": {"when": "always"}, "fields": [)" +
                                                      field + "]}"));
  const RecordFormChildDialog& dialog = *flat.Tabs()[0].Collection->Dialog;
  EXPECT_EQ(dialog.Title, "");
  const RecordFormContract& form = *dialog.Form;
  // ASSERT stops the test here if the count is wrong, so the indexing below cannot run past the
  // end.
  ASSERT_EQ(form.Tabs().size(), 1u);
  // "Row" stands in for the missing title on the tab, while the dialog's own Title stays empty.
  EXPECT_EQ(form.Tabs()[0].Label, "Row");
  EXPECT_EQ(form.Tabs()[0].Kind, "fields");
  ASSERT_EQ(form.Tabs()[0].Sections.size(), 1u);
  EXPECT_EQ(form.Tabs()[0].Sections[0].Span, 1);
  EXPECT_EQ(form.Tabs()[0].Sections[0].Fields.size(), 1u);
  // A saveRule object with a "when" but no "rule" text yields no rule.
  EXPECT_EQ(form.SaveRule(), std::nullopt);
  EXPECT_TRUE(form.Problems().empty() && form.NotDrawn().empty() && form.HostOwned().empty());

  // Gives both a flat list and sections to settle which one wins. The dialog is parsed here
  // without "authoring": "dialog".
  const auto both = RecordFormContract::Parse(CollectionTabContract(std::string(kColumn) +
                                                                    R"(, "dialog": {"title": "Add {no}",
      "saveRule": {"when": "x", "rule": "Number it."}, "fields": [)" +
                                                                    field + R"(, )" + field + R"(],
      "sections": [{"label": "A", "span": 2, "fields": [)" + field + R"(, {"key": "k", "control": "TextBox",
      "width": 120, "visibleWhen": "no == 'x'"}]}]})"));
  const RecordFormContract& sections = *both.Tabs()[0].Collection->Dialog->Form;
  EXPECT_EQ(sections.Label(), "Add {no}");
  // The title is used as the tab label with its {no} placeholder left in place.
  EXPECT_EQ(sections.Tabs()[0].Label, "Add {no}");
  EXPECT_EQ(sections.SaveRule(), "Number it.");
  // One section, of span 2, means the two flat fields were dropped rather than added as a section
  // of their own.
  ASSERT_EQ(sections.Tabs()[0].Sections.size(), 1u);
  EXPECT_EQ(sections.Tabs()[0].Sections[0].Span, 2);
  EXPECT_EQ(sections.Tabs()[0].Sections[0].Fields[1].Visibility, (RecordFormPredicate{"no", "x", false}));
}

// A minimal row for the filter checks. It answers to the name "seal" and gives nullopt for other
// names, and the seal itself may also be absent.
struct Candidate : tirsane::IRowFields {
  explicit Candidate(std::optional<std::string> seal) : seal_(std::move(seal)) {}
  std::optional<std::string> FieldText(std::string_view name) const override {
    return name == "seal" ? seal_ : std::nullopt;
  }
  std::optional<std::string> seal_;
};

TEST(RecordFormAuditTest, PickersAndTheirFilters) {
  struct Case {
    const char* name;
    std::string picker;
    Lines problems;
    Lines hostOwned;
  };
  // Options given as a bare string are not taken as a source name. Filter text that cannot be
  // parsed is no problem: it is handed to the host word for word.
  for (const Case& c : std::vector<Case>{
           {"a TextBox",
            R"({"control": "TextBox", "options": {"source": "s"}})",
            {"tabs[0].picker.control: 'TextBox' is not a picker control (ComboBox, LookupBox)"},
            {}},
           {"no control and options as a string",
            R"({"options": "containers", "required": true})",
            {"tabs[0].picker.control: '' is not a picker control (ComboBox, LookupBox)",
             "tabs[0].picker.options: a picker names the source it picks from"},
            {"tabs[0].picker.required: true"}},
           {"filters that do not parse",
            R"({"control": "LookupBox", "options": {"filter": "Is Set"}})",
            {},
            {"tabs[0].picker.options.filter: Is Set"}},
       }) {
    SCOPED_TRACE(c.name);
    const auto contract =
        RecordFormContract::Parse(CollectionTabContract(std::string(kColumn) + R"(, "picker": )" + c.picker));
    EXPECT_EQ(contract.Problems(), c.problems);
    EXPECT_EQ(contract.Tabs()[0].Collection->HostOwned, c.hostOwned);
  }

  const auto link =
      RecordFormContract::Parse(CollectionTabContract(std::string(kColumn) + R"(, "authoring": "link",
      "picker": {"control": "LookupBox", "width": 320, "key": "containerId", "label": "Pick a container",
      "options": {"source": "containers", "filter": "  not already linked and more", "holds": "container_id",
      "multi": true}})"));
  const RecordFormPicker& picker = *link.Tabs()[0].Collection->Picker;
  EXPECT_EQ(picker.Width, 320);
  EXPECT_EQ(picker.Options.Holds, "container_id");
  EXPECT_TRUE(picker.Options.Multi);
  // Leading spaces and the words after "not already linked" do not stop the phrase from being
  // recognised.
  EXPECT_EQ(picker.Filter, (RecordFormPickerFilter{true}));
  // Multi is stored in Options and still listed as undrawn, so reading a key and drawing it are
  // separate matters.
  EXPECT_EQ(link.NotDrawn(), (Lines{"tabs[0].picker.options.multi" + std::string(kNotRead)}));
  // The string "320" is not converted to a number, so Width stays empty. The contract is a
  // temporary, so its parts may be read just within this expression.
  EXPECT_FALSE(RecordFormContract::Parse(
                   CollectionTabContract(std::string(kColumn) + R"(, "picker": {"width": "320"})"))
                   .Tabs()[0]
                   .Collection->Picker->Width);

  struct Filter {
    const char* text;
    std::optional<RecordFormPickerFilter> filter;
  };
  // Spaces at the ends are trimmed, but inside the text exactly one space is expected, lowercase
  // words are required, and a name must be present and not start with a digit. A dotted name is
  // kept whole.
  for (const Filter& c : std::vector<Filter>{
           {" seal is set ", RecordFormPickerFilter{false, "seal", true}},
           {"box.seal is not set", RecordFormPickerFilter{false, "box.seal", false}},
           {"Is Set", std::nullopt},
           {"x  is set", std::nullopt},
           {"seal is Not set", std::nullopt},
           {"is set", std::nullopt},
           {"2seal is set", std::nullopt},
           {"already linked", std::nullopt},
       }) {
    EXPECT_EQ(RecordFormPickerFilter::Parse(std::string(c.text)), c.filter) << c.text;
  }

  const std::set<std::string> linked{"c1"};
  const auto sealed = std::make_shared<Candidate>("S-1");
  const auto blank = std::make_shared<Candidate>("  ");
  const RecordFormPickerFilter notLinked{true};
  // A candidate without an id cannot be in the linked set, so it passes; of the two ids, c1 is in
  // the set and fails while c2 passes.
  EXPECT_TRUE(notLinked.Passes(sealed, std::nullopt, linked));
  EXPECT_TRUE(notLinked.Passes(sealed, "c2", linked));
  EXPECT_FALSE(notLinked.Passes(sealed, "c1", linked));
  const RecordFormPickerFilter isSet{false, "seal", true};
  const RecordFormPickerFilter isNotSet{false, "seal", false};
  // A seal filter ignores the linked set: c1 is linked and still passes.
  EXPECT_TRUE(isSet.Passes(sealed, "c1", linked));
  // Two spaces count as not set, which is why the same row passes isNotSet below.
  EXPECT_FALSE(isSet.Passes(blank, "c2", {}));
  // A null row must be refused without being read.
  EXPECT_FALSE(isSet.Passes(nullptr, "c2", {}));
  EXPECT_TRUE(isNotSet.Passes(blank, "c2", {}));
  // A default filter is not the same as no filter: it turns this row away.
  EXPECT_FALSE(RecordFormPickerFilter{}.Passes(sealed, "c2", {}));
}

}  // namespace
}  // namespace markup
