/*
 * Checks what RecordFormContract::Parse accepts, what it reports and when it throws. A document of
 * the right shape with wrong values still parses and lists its faults in Problems, while a wrong
 * JSON type for the root, a tab, a section or a field throws. OneTab and Section nest JSON
 * fragments into a full contract so that a case can state just the part it is about. The remaining
 * tests read back field order, widths, defaults and endpoint kinds, and follow predicates from
 * parsing through evaluation to the full key they refer to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "markup/contracts/RecordFormContract.h"

namespace markup {
namespace {

using Lines = std::vector<std::string>;

// Shared by the empty object and by "tabs" given as an object, which counts as having no tabs.
constexpr const char* kNoTabs = "tabs: the contract names no tabs — a record's strip always names its body";

// A contract of one fields tab holding the given sections.
std::string OneTab(const std::string& sections) {
  // The text is pasted into the array unchanged, so a caller can pass several sections joined by a
  // comma, or something that is no section, such as the 3 used below.
  return R"({"tabs": [{"label": "Main", "sections": [)" + sections + "]}]}";
}

// A section of span 1 holding the given fields.
std::string Section(const std::string& fields, const std::string& extra = "") {
  // The extra text sits in front of "fields" and must end with a comma. It may also carry a "span"
  // or a "visibleWhen", and a span given there replaces the default of one column.
  return R"({"label": "S", )" + extra + R"("fields": [)" + fields + "]}";
}

TEST(RecordFormContractTest, DocumentAndTabRules) {
  struct Case {
    const char* name;
    std::string json;
    Lines problems;
  };
  // A field with nothing wrong in it, so that a case reports just its own fault.
  const std::string field = R"({"key": "a", "control": "TextBox", "width": "section"})";
  // A missing kind is read as "fields", but "Fields" is an unknown kind and does not also raise
  // the missing-sections problem. The label 7 is not turned into text and counts as missing. A
  // draftFor may name a field on another tab, so it is looked up once the whole form is known. An
  // enabledWhen needs the whole key: "customer" does not match "order.customer", although
  // visibleWhen does accept a last segment.
  for (const Case& c : std::vector<Case>{
           {"an empty object", "{}", {kNoTabs}},
           {"tabs as an object", R"({"tabs": {"label": "Main"}})", {kNoTabs}},
           {"a tab without kind or sections",
            R"({"tabs": [{"label": "Main"}]})",
            {"tabs[0]: a fields tab with no sections has nothing to draw"}},
           {"a kind with a capital",
            R"({"tabs": [{"label": "Main", "kind": "Fields"}]})",
            {"tabs[0].kind: 'Fields' is not a tab kind (fields, collection, parties)"}},
           {"a numeric label",
            R"({"tabs": [{"label": 7, "sections": [)" + Section(field) + "]}]}",
            {"tabs[0].label: a tab needs a label; a blank tab reads as a rule, not a control"}},
           {"an unknown draftFor",
            OneTab(Section(R"({"label": "Find", "control": "TokenList", "width": 120, "filterOnly": true,
                               "draftFor": "nothing"})")),
            {"Find.draftFor: 'nothing' is not a field on this form"}},
           {"a draftFor naming a field of another tab",
            R"({"tabs": [{"label": "A", "sections": [)" +
                Section(R"({"label": "Find", "control": "TokenList", "width": 120, "filterOnly": true,
                           "draftFor": "order.tags"})") +
                R"(]}, {"label": "B", "sections": [)" +
                Section(R"({"key": "order.tags", "control": "ChipList", "width": "section"})") + "]}]}",
            {}},
           {"an enabledWhen naming the last segment of a dotted key",
            OneTab(Section(R"({"key": "order.customer", "control": "TextBox", "width": "section"},
                              {"key": "contact", "control": "TextBox", "width": "section",
                               "enabledWhen": "customer is set"})")),
            {"contact.enabledWhen: 'customer' is not a field on this form"}},
           {"a headerStatus string is ignored",
            R"({"headerStatus": "StatusBadge", "tabs": [{"label": "Main",
              "sections": [)" +
                Section(field) + "]}]}",
            {}},
       }) {
    SCOPED_TRACE(c.name);
    const auto contract = RecordFormContract::Parse(c.json);
    EXPECT_EQ(contract.Problems(), c.problems);
    // Holds for the case that gives headerStatus as a string too: a value of the wrong type is
    // dropped without a problem.
    EXPECT_FALSE(contract.HeaderStatus());
  }

  // An empty object is a problem, not an exception, and its getters must still work and return
  // empty values.
  const auto empty = RecordFormContract::Parse("{}");
  EXPECT_TRUE(empty.Tabs().empty());
  EXPECT_EQ(empty.Entity(), "");
  EXPECT_EQ(empty.SaveRule(), std::nullopt);
  const auto capital = RecordFormContract::Parse(R"({"tabs": [{"label": "Main", "kind": "Fields"}]})");
  EXPECT_EQ(capital.Tabs()[0].Kind, "Fields");
  // The unknown kind is kept as text, but neither of the two special tab bodies is created for it,
  // so callers must test these before using them.
  EXPECT_FALSE(capital.Tabs()[0].Collection || capital.Tabs()[0].Parties);
  EXPECT_EQ(RecordFormContract::Parse(R"({"tabs": [{"sections": []}]})").Tabs()[0].Kind, "fields");
}

TEST(RecordFormContractTest, WhatIsNotAContractFails) {
  // Entries of the wrong JSON type throw at three depths: a string for a tab, a number for a
  // section, a boolean for a field. The root must be an object as well.
  EXPECT_THROW(RecordFormContract::Parse(R"({"tabs": ["Main"]})"), base::InvalidOperationException);
  EXPECT_THROW(RecordFormContract::Parse(OneTab("3")), base::InvalidOperationException);
  EXPECT_THROW(RecordFormContract::Parse(OneTab(Section("true"))), base::InvalidOperationException);
  EXPECT_THROW(RecordFormContract::Parse("[]"), base::InvalidOperationException);
  // Cut-off JSON is pinned just to std::exception, so the parser may throw a type of its own.
  EXPECT_THROW(RecordFormContract::Parse(R"({"tabs": )"), std::exception);
  // A float ends near 3.4e38, so 1e39 is too large for it though a double holds it, and 1e400 is
  // too large for both. These widths throw a FormatException instead of being listed as a problem
  // such as the one for 59.9.
  for (const char* width : {"1e39", "-1e39", "1e400"})
    EXPECT_THROW(RecordFormContract::Parse(OneTab(
                     Section(R"({"key": "a", "control": "TextBox", "width": )" + std::string(width) + "}"))),
                 base::FormatException)
        << width;
}

// Pins the order of Fields(): tabs in document order, and within a collection tab its sections
// before its header, although the header is not part of a section.
TEST(RecordFormContractTest, FieldsListACollectionHeaderAfterItsTabsSections) {
  const auto contract =
      RecordFormContract::Parse(R"({"tabs": [
      {"label": "Lines", "kind": "collection", "sections": [)" +
                                Section(R"({"key": "first", "control": "TextBox", "width": 120})") +
                                R"(],
       "columns": [{"key": "n", "width": "40px"}],
       "header": [{"key": "head", "control": "TextBox", "width": 200}]},
      {"label": "Main", "sections": [)" +
                                Section(R"({"key": "last", "control": "TextBox", "width": 120})") + "]}]}");
  std::vector<std::string> keys;
  // The entries are pointers to fields inside the contract, so the contract has to outlive the
  // loop.
  for (const RecordFormField* field : contract.Fields()) keys.push_back(field->Name());
  EXPECT_EQ(keys, (Lines{"first", "head", "last"}));
  const auto& header = *contract.Tabs()[0].Collection->Header;
  // A collection header is laid out as a section of three columns, and its fields learn the
  // matching area of 1012, against 312 for one column.
  EXPECT_EQ(header.Span, 3);
  EXPECT_EQ(header.Fields[0].FieldAreaWidth, 1012);
}

// Each case is one section, and its expected list is complete, so a rule that starts to report
// more than its own fault fails here. The cases near a limit come in pairs: 59.9 is refused and 60
// accepted as a width.
TEST(RecordFormContractTest, SectionAndFieldRules) {
  struct Case {
    const char* name;
    std::string section;
    Lines problems;
  };
  const std::string at = "tabs[0].sections[0]";
  const std::string f0 = at + ".fields[0]";
  // Builds a TextBox with key a. The extra text closes the object, so it must not be empty or end
  // with a comma.
  auto text = [](const std::string& more) { return R"({"key": "a", "control": "TextBox", )" + more + "}"; };
  // Fields in one row have a gap of 12 between them. 150 + 12 + 151 = 313 does not fit an area of
  // 312, but 150 + 12 + 150.5 = 312.5 does, so half a pixel is tolerated. A "section" field takes
  // the full 312, and 312 + 12 + 60 = 384. An empty literal list is enough for a ComboBox but not
  // for a ScaleTable. A TextBox without a key is accepted if it is derived.
  for (const Case& c : std::vector<Case>{
           {"width 59.9",
            Section(text(R"("width": 59.9)")),
            {f0 + ".width: 59.9 is not a width — a number ≥ 60 or \"section\""}},
           {"width 60", Section(text(R"("width": 60)")), {}},
           {"a string width",
            Section(text(R"("width": "wide")")),
            {f0 + ".width: \"wide\" is not a width — a number ≥ 60 or \"section\""}},
           {"no width",
            Section(text(R"("label": "A")")),
            {f0 + ".width: every field states its width — a ladder number or \"section\""}},
           {"a row that fits with half a pixel",
            Section(R"({"key": "a", "control": "TextBox", "width": 150},
                      {"key": "b", "control": "TextBox", "width": 150.5, "pair": true})"),
            {}},
           {"a row a pixel too wide",
            Section(R"({"key": "a", "control": "TextBox", "width": 150},
                      {"key": "b", "control": "TextBox", "width": 151, "pair": true})"),
            {at + ": the row a + b needs 313 and the field area is 312"}},
           {"a section field shares its row",
            Section(R"({"label": "Note", "control": "ReadOnly", "width": "section"},
                      {"key": "b", "control": "TextBox", "width": 60, "pair": true})"),
            {at + ": the row Note + b needs 384 and the field area is 312"}},
           {"a first field that pairs",
            Section(text(R"("width": 100, "pair": true)")),
            {f0 + ".pair: the first field has no row to join"}},
           {"span 0",
            Section(text(R"("width": 100)"), R"("span": 0, )"),
            {at + ".span: 0 is not a column count 1–3"}},
           {"span 2.5",
            Section(text(R"("width": 100)"), R"("span": 2.5, )"),
            {at + ".span: 2.5 is not a column count 1–3"}},
           {"span as a string",
            Section(text(R"("width": 100)"), R"("span": "2", )"),
            {at + ".span: \"2\" is not a column count 1–3"}},
           {"span 4",
            Section(text(R"("width": 100)"), R"("span": 4, )"),
            {at + ".span: 4 is not a column count 1–3"}},
           {"a section without a label",
            R"({"fields": [)" + text(R"("width": 100)") + "]}",
            {at + ".label: a section frame is titled"}},
           {"a keyless ReadOnly", Section(R"({"label": "Total", "control": "ReadOnly", "width": 100})"), {}},
           {"a keyless TextBox",
            Section(R"({"label": "Name", "control": "TextBox", "width": 100})"),
            {f0 + ".key: a TextBox that is not filterOnly stores a value and needs a key"}},
           {"a keyless derived TextBox",
            Section(R"({"label": "Name", "control": "TextBox", "width": 100, "derive": "fullName"})"),
            {}},
           {"an unknown control",
            Section(R"({"control": "Slider", "width": 100, "derive": "x"})"),
            {f0 +
             ".control: 'Slider' (unkeyed) is not a library control — it needs a Design System card and a "
             "toolkit implementation first"}},
           {"a draftFor on a stored field",
            Section(R"({"key": "t", "control": "TokenList", "width": 100, "draftFor": "t"})"),
            {f0 + ".draftFor: a draft buffer stores nothing itself, so it is filterOnly"}},
           {"a ComboBox with an empty literal",
            Section(R"({"key": "c", "control": "ComboBox", "width": 100, "options": {"literal": []}})"),
            {}},
           {"a ComboBox with only multi",
            Section(R"({"key": "c", "control": "ComboBox", "width": 100, "options": {"multi": true}})"),
            {f0 + ".options: a ComboBox lists its options — a literal list, a source, or optionsByKind"}},
           {"a DropDownButton with options by kind",
            Section(R"({"key": "c", "control": "DropDownButton", "width": 100,
                       "optionsByKind": {"import": {"source": "ports"}, "export": 3}})"),
            {}},
           {"an add without what it takes",
            Section(R"({"key": "c", "control": "ComboBox", "width": 100,
                       "options": {"source": "lines", "add": {"label": "Add line"}}})"),
            {f0 + ".options.add: an Add entry names its label and the one field it takes"}},
           {"a ScaleTable with no rows",
            Section(R"({"key": "s", "control": "ScaleTable", "width": "section",
              "rows": {"literal": []}})"),
            {f0 + ".rows: a ScaleTable lists its rows — a literal list or a source"}},
           {"a ReadOnlyTable with no columns",
            Section(R"({"key": "r", "control": "ReadOnlyTable", "width": "section", "columns": []})"),
            {f0 + ".columns: a ReadOnlyTable names its columns"}},
           {"an enabledWhen comparison",
            Section(text(R"("width": 100, "enabledWhen": "a == 'x'", "visibleWhen": "a == 'x'")")),
            {f0 + ".enabledWhen: 'a == 'x'' is not a predicate the loader evaluates — only '<key> is set'"}},
           {"an EndpointPicker whose kinds hold a number",
            Section(R"({"key": "e", "control": "EndpointPicker", "width": "section", "kinds": [3]})"),
            {f0 + ".kinds: 3 is not a kind — a name or { kind, source, composedLabel, holds }",
             f0 + ".kinds: an EndpointPicker lists its kinds"}},
       }) {
    SCOPED_TRACE(c.name);
    // The last case yields two lines from one mistake: the 3 is refused as a kind, and the picker
    // is then left with no kinds at all.
    EXPECT_EQ(RecordFormContract::Parse(OneTab(c.section)).Problems(), c.problems);
  }
}

TEST(RecordFormContractTest, FieldsReadTheirValues) {
  // Combines good values with ones the loader refuses or ignores, to show what the parsed fields
  // hold afterwards.
  const auto contract = RecordFormContract::Parse(OneTab(Section(
      R"({"key": "a", "control": "TextBox", "width": "section", "default": 12.50, "required": "true",
          "readOnlyOnEdit": true, "enabledWhen": "  b is set "},
         {"key": "b", "control": "ReadOnlyTable", "width": 300, "columns": ["One", {"label": "Two"}, {}]},
         {"key": "e", "control": "EndpointPicker", "width": 120, "kinds": ["depot", {"kind": "terminal",
          "source": "terminals", "composedLabel": "{code}", "holds": "terminal_id"}, {"kind": ""}]})",
      R"("span": 2.5, )")));
  const auto& fields = contract.Tabs()[0].Sections[0].Fields;
  EXPECT_TRUE(fields[0].ToSection);
  EXPECT_EQ(fields[0].ResolvedWidth(), 312);  // the refused span counts as one column
  // The default keeps the digits as they were written; going through a number would lose the last
  // zero.
  EXPECT_EQ(fields[0].Default, "12.50");
  // The string "true" is not the boolean true, so the field stays optional, while the real boolean
  // on readOnlyOnEdit is taken.
  EXPECT_FALSE(fields[0].Required);
  EXPECT_TRUE(fields[0].ReadOnlyOnEdit);
  // Just the key is kept from "  b is set ", with the outer spaces and the words of the condition
  // removed.
  EXPECT_EQ(fields[0].EnabledBy, "b");
  // A column may be a string or an object with a label. An object without one keeps its place as
  // an empty name instead of being dropped.
  EXPECT_EQ(fields[1].Columns, (Lines{"One", "Two", ""}));
  EXPECT_EQ(fields[1].ResolvedWidth(), 300);
  // The entry with an empty kind is left out, so three entries give two kinds. The check has to
  // stop the test before Kinds[1] is used.
  ASSERT_EQ(fields[2].Kinds.size(), 2u);
  EXPECT_EQ(fields[2].Kinds[0], (RecordFormEndpointKind{"depot"}));
  EXPECT_EQ(fields[2].Kinds[1].Holds, "terminal_id");

  const auto terminal = fields[2].Kinds[1].ToKind();
  EXPECT_EQ(terminal.Key(), "terminal");
  // With no label passed to ToKind, the kind's own name serves as the label; passing "Depot" below
  // replaces it.
  EXPECT_EQ(terminal.Label(), "terminal");
  EXPECT_EQ(terminal.DisplayTemplate(), "{code}");
  EXPECT_EQ(terminal.IdField(), "terminal_id");
  // "depot id" contains a space and is not used as the id field, so IdField gives "_id", whereas
  // "terminal_id" above is used as it is.
  EXPECT_EQ((RecordFormEndpointKind{"depot", {}, {}, "depot id"}).ToKind({}, "Depot").IdField(), "_id");
  EXPECT_EQ((RecordFormEndpointKind{"depot"}).ToKind({}, "Depot").Label(), "Depot");
  // A kind made of spaces fails when it is converted, so code that builds one by hand must be
  // ready for the exception.
  EXPECT_THROW((RecordFormEndpointKind{" "}).ToKind(), base::ArgumentException);
}

// Covers the three steps of a predicate: parsing the text, testing it against a value, and
// replacing a short name by the full key of a field.
TEST(RecordFormContractTest, PredicatesParseHoldAndResolveToWholeKeys) {
  struct Holds {
    const char* predicate;
    std::optional<std::string> value;
    bool holds;
  };
  // An absent value counts as different from 'a', so != holds and == does not. Comparison respects
  // case. "is set" needs something other than spaces, so three spaces fail just as nullopt does.
  for (const Holds& c : std::vector<Holds>{
           {"kind != ''", "x", true},
           {"kind != ''", "", false},
           {"kind != 'a'", std::nullopt, true},
           {"kind == 'a'", std::nullopt, false},
           {"kind == 'a'", "a", true},
           {"kind == 'a'", "A", false},
           {"kind is set", "a", true},
           {"kind is set", "   ", false},
           {"kind is set", std::nullopt, false},
       }) {
    SCOPED_TRACE(std::string(c.predicate) + " / " + c.value.value_or("none"));
    const auto predicate = RecordFormPredicate::Parse(std::string(c.predicate));
    // Stops the test when parsing fails, because the next line dereferences the result.
    ASSERT_TRUE(predicate);
    EXPECT_EQ(predicate->Holds(c.value), c.holds);
  }
  // Refused are a double space, a capital in "Set", double quotes, a name starting with a digit
  // and a single equals sign.
  for (const char* text : {"kind  is set", "kind is Set", "kind == \"a\"", "1kind is set", "kind = 'a'"})
    EXPECT_FALSE(RecordFormPredicate::Parse(std::string(text))) << text;
  // A doubled quote is not an escape inside the text, so this value makes the whole predicate
  // invalid.
  EXPECT_EQ(RecordFormPredicate::Parse(std::string(" order.kind!='It''s' ")), std::nullopt);
  // The spaces around != may be left out. The last member, true, marks the negation, and the empty
  // text is a real value to compare with, unlike the nullopt that "is set" leaves in the same
  // place.
  EXPECT_EQ(RecordFormPredicate::Parse(std::string(" order.kind!='' ")),
            (RecordFormPredicate{"order.kind", "", true}));

  // Both import.kind and export.kind end in "kind", so that short name is ambiguous. "mode" ends
  // one key, order.mode, which stands in the following section.
  const auto contract =
      RecordFormContract::Parse(OneTab(Section(R"({"key": "import.kind", "control": "TextBox", "width": 120},
                 {"key": "export.kind", "control": "TextBox", "width": 120},
                 {"key": "one", "control": "TextBox", "width": 120, "visibleWhen": "kind == 'x'"},
                 {"key": "two", "control": "TextBox", "width": 120, "visibleWhen": "mode is set"})") +
                                       ", " +
                                       Section(R"({"key": "order.mode", "control": "TextBox", "width": 120})",
                                               R"("visibleWhen": "one != 'y'", )")));
  const auto& sections = contract.Tabs()[0].Sections;
  // An ambiguous name is not settled by taking the first match: the field ends up with no
  // visibility predicate.
  EXPECT_EQ(sections[0].Fields[2].Visibility, std::nullopt);
  // The short name is replaced by the whole key, and the search reaches beyond the field's own
  // section.
  EXPECT_EQ(sections[0].Fields[3].Visibility, (RecordFormPredicate{"order.mode", std::nullopt, false}));
  // A section can carry a predicate too, here on a field of the section before it. "one" is
  // already a whole key and stays unchanged.
  EXPECT_EQ(sections[1].Visibility, (RecordFormPredicate{"one", "y", true}));
}

}  // namespace
}  // namespace markup
