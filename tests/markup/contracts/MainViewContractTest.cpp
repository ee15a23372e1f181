/*
 * Covers the contract outside the blade: defaults, column widths and the fit rule, foot tokens,
 * derived texts, ticks, kinds and the create label. A document that breaks a rule still parses and
 * says so in Problems, whereas broken JSON, a wrong shape or an unusable whole number makes Parse
 * throw. The tests keep these two outcomes apart and also read back the parsed values, since a
 * reported value is often replaced by a default.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/JsonException.h"
#include "markup/contracts/MainViewContract.h"

namespace markup {
namespace {

using Lines = std::vector<std::string>;

// The constant end of a fit finding; the column, its from and the required width come before it.
// It is a plain const char*, so the text put in front must be a std::string for + to work.
constexpr const char* kFitSentence =
    " its floors need — the fit rule (tick + kept + dropping at or before it)";

// Absent keys must read the same as a default-constructed contract, so a caller can ask for Ticks
// or Blade without first checking that they were given. The lack of columns is the one thing an
// empty document is blamed for.
TEST(MainViewContractTest, AnEmptyObjectGivesTheDefaultsAndOneProblem) {
  const auto contract = MainViewContract::Parse("{}");
  EXPECT_EQ(contract.Problems(),
            Lines{"columns: a main view lists something — it names at least one column"});
  EXPECT_TRUE(contract.NotDrawn().empty());
  EXPECT_TRUE(contract.HostOwned().empty());
  const MainViewContract defaults;
  EXPECT_EQ(contract.Entity(), "");
  EXPECT_EQ(contract.KindsFilter(), "kind");
  EXPECT_EQ(defaults.KindsFilter(), "kind");
  EXPECT_EQ(contract.NewLabel(), std::nullopt);
  EXPECT_EQ(contract.Kinds(), std::nullopt);
  EXPECT_EQ(contract.ShownLine(), std::nullopt);
  EXPECT_FALSE(contract.CanCreate());
  EXPECT_EQ(contract.Ticks(), MainViewTicks{});
  EXPECT_EQ(contract.Blade(), MainViewBlade{});
  EXPECT_EQ(contract.FootAction(), std::nullopt);
  EXPECT_TRUE(contract.Derived().empty());
  // Columns given as an object are no columns.
  EXPECT_EQ(MainViewContract::Parse(R"({"columns": {"key": "a"}})").Problems(), contract.Problems());
}

TEST(MainViewContractTest, TheFitRuleCountsTicksKeptFloorsAndEarlierDroppingColumns) {
  // The j delimiter is needed because minmax(200px,1fr) is followed by a quote, and that pair of
  // characters would end a plain raw string.
  const std::string kept =
      R"j({"key": "a", "width": "240px", "keep": true}, {"key": "b", "width": "minmax(200px,1fr)", "keep": true})j";
  struct Case {
    const char* name;
    std::string json;
    Lines problems;
  };
  // With c at 120 the kept floors give 240 + 200 + 120 = 560, and an object under ticks adds 32
  // for 592, so 500 fails both. For the two droppable columns, A at 450 is already showing when B
  // appears at 500: 300 + 100 + 100 = 500, which just fits because equal is enough. With A at 600,
  // B needs only 400, while A itself needs 500.
  for (const Case& c : std::vector<Case>{
           {"ticks",
            R"({"ticks": {}, "columns": [)" + kept + R"(, {"key": "c", "width": "120px", "from": 500}]})",
            {std::string("columns.c.from: 500 is below the 592") + kFitSentence}},
           {"no ticks",
            R"({"columns": [)" + kept + R"(, {"key": "c", "width": "120px", "from": 500}]})",
            {std::string("columns.c.from: 500 is below the 560") + kFitSentence}},
           {"ticks, from 600",
            R"({"ticks": {}, "columns": [)" + kept + R"(, {"key": "c", "width": "120px", "from": 600}]})",
            {}},
           {"two droppable",
            R"({"columns": [{"key": "k", "width": "300px", "keep": true},
               {"key": "A", "width": "100px", "from": 600}, {"key": "B", "width": "100px", "from": 500}]})",
            {}},
           {"two droppable, A lowered",
            R"({"columns": [{"key": "k", "width": "300px", "keep": true},
               {"key": "A", "width": "100px", "from": 450}, {"key": "B", "width": "100px", "from": 500}]})",
            {}},
           {"ticks as an array take no room",
            R"({"ticks": [], "columns": [)" + kept + R"(, {"key": "c", "width": "120px", "from": 560}]})",
            {}},
           {"a kept column with from drops out of the sums",
            R"({"columns": [{"key": "k", "width": "300px", "keep": true, "from": 10},
               {"key": "c", "width": "100px", "from": 400}]})",
            {"columns[0].from: k is keep — a kept column never drops, so it has no width to appear from"}},
           {"a bare fr has floor 0 and still counts",
            R"({"columns": [{"key": "k", "width": "100px", "keep": true},
               {"key": "f", "width": "1fr", "from": 99}]})",
            {"columns[1].width: '1fr' (f) is not a track — a px width or minmax(floor,fr); a bare fr has no "
             "floor to keep",
             std::string("columns.f.from: 99 is below the 100") + kFitSentence}},
       }) {
    SCOPED_TRACE(c.name);
    // Each document has a kept column, so the whole list is compared and an extra finding fails
    // the case.
    EXPECT_EQ(MainViewContract::Parse(c.json).Problems(), c.problems);
  }
}

TEST(MainViewContractTest, TracksArePixelsOrMinmaxWithAFloor) {
  struct Case {
    const char* width;  // as a JSON string
    bool track;
    float floor;
    tirsane::GridLength length;
  };
  // What Track holds when the width cannot be read: zero pixels, not a guess at the intended size.
  const tirsane::GridLength none{0, tirsane::GridUnitType::Pixel};
  // The floor stays on the star track, so the grid that lays it out never squeezes the column under it.
  const auto floored = [](float weight, float floor) {
    tirsane::GridLength star = tirsane::GridLength::Star(weight);
    star.Min = floor;
    return star;
  };
  // The number must start with a digit, so "-4px" and ".5px" are refused, and px and minmax are
  // lower case only. Blanks may stand anywhere, even between the number and px. The minmax floor
  // goes to Floor and to the star's Min, while the fr number becomes the weight.
  for (const Case& c : std::vector<Case>{
           {R"("120px")", true, 120, {120, tirsane::GridUnitType::Pixel}},
           {R"("120.5px")", true, 120.5f, {120.5f, tirsane::GridUnitType::Pixel}},
           {R"("120 px")", true, 120, {120, tirsane::GridUnitType::Pixel}},
           {R"j("minmax( 96px , 1fr )")j", true, 96, floored(1, 96)},
           {R"j("minmax(96px,2.5fr)")j", true, 96, floored(2.5f, 96)},
           {R"("1fr")", false, 0, none},
           {R"("auto")", false, 0, none},
           {R"("120")", false, 0, none},
           {R"("120PX")", false, 0, none},
           {R"j("MinMax(96px,1fr)")j", false, 0, none},
           {R"("-4px")", false, 0, none},
           {R"(".5px")", false, 0, none},
           {R"("120px\n")", false, 0, none},         // $ is the end of the text, not a line
           {R"("120\tpx")", false, 0, none},         // only blanks are removed
           {R"("\u0661\u0662px")", false, 0, none},  // Arabic-Indic digits are not digits here
           {R"(120)", false, 0, none},
       }) {
    SCOPED_TRACE(c.width);
    // The column is kept so that it needs no from; a bad width is then the only possible finding,
    // which lets the last check count 0 or 1.
    const auto contract = MainViewContract::Parse(
        std::string(R"({"columns": [{"key": "k", "keep": true, "width": )") + c.width + "}]}");
    const MainViewColumn& column = contract.Columns().at(0);
    // Exact float comparison works because 120.5 and 2.5 have exact binary forms; a case with 0.1
    // in it could depend on rounding.
    EXPECT_EQ(column.Floor, c.floor);
    EXPECT_EQ(column.Track, c.length);
    EXPECT_EQ(contract.Problems().size(), c.track ? 0u : 1u);
  }
}

// Findings do not repair the column. The misspelled 'Right' leaves a left-aligned, and b stays
// right-aligned without mono. A from given as the string "700" reads as absent, so d is reported
// as if it had none.
TEST(MainViewContractTest, ColumnRulesAndValues) {
  const auto contract = MainViewContract::Parse(R"({"columns": [
      {"key": "a", "label": "A", "width": "80px", "keep": true, "align": "Right"},
      {"key": "b", "width": "80px", "keep": true, "align": "right"},
      {"key": "c", "width": "80px", "keep": true, "align": "right", "mono": true, "value": {"dot": "tone"}},
      {"key": "d", "width": "80px", "from": "700"},
      {"key": "e", "width": "80px", "from": 900, "value": "dot"}]})");
  EXPECT_EQ(contract.Problems(),
            (Lines{"columns[0].align: 'Right' is not left or right",
                   "columns[1]: b is right-aligned, and right implies mono",
                   "columns[3].from: d may drop but says no list width it appears from"}));
  const auto& columns = contract.Columns();
  EXPECT_FALSE(columns[0].Right);
  EXPECT_TRUE(columns[1].Right);
  EXPECT_FALSE(columns[1].Mono);
  EXPECT_EQ(columns[2].Dot, "tone");
  EXPECT_EQ(columns[3].From, std::nullopt);
  // The dot is taken from an object under value; the plain string "dot" gives none.
  EXPECT_EQ(columns[4].Dot, std::nullopt);
  EXPECT_EQ(columns[0].Label, "A");
  EXPECT_TRUE(columns[0].ShowsAt(0));
  // A column without a from behaves as if it were 0: shown at width 0 and hidden at -1. For e the
  // limit is inclusive, so 900 shows it and 899.5 does not.
  EXPECT_TRUE(columns[3].ShowsAt(0));
  EXPECT_FALSE(columns[3].ShowsAt(-1));
  EXPECT_FALSE(columns[4].ShowsAt(899.5f));
  EXPECT_TRUE(columns[4].ShowsAt(900));

  // One column can cause both a finding of its own and one for the whole list, and the list-wide
  // one comes last.
  EXPECT_EQ(MainViewContract::Parse(R"({"columns": [{"key": "a", "width": "8px"}]})").Problems(),
            (Lines{"columns[0].from: a may drop but says no list width it appears from",
                   "columns: no column is keep — at a narrow list every column would drop"}));
}

// The exception type tells the stages apart. Text that is not strict JSON gives JsonException,
// which includes a comment or a trailing comma. Valid JSON of the wrong shape gives
// InvalidOperationException. A from that is a number but no 32-bit integer gives FormatException:
// 700.5 has a fraction and 3000000000 is above 2147483647.
TEST(MainViewContractTest, DocumentsThatAreNotContractsFail) {
  EXPECT_THROW(MainViewContract::Parse(R"({"columns": [{"key": "a", "from": 700.5}]})"),
               base::FormatException);
  EXPECT_THROW(MainViewContract::Parse(R"({"columns": [{"key": "a", "from": 3000000000}]})"),
               base::FormatException);
  EXPECT_THROW(MainViewContract::Parse("[]"), base::InvalidOperationException);
  EXPECT_THROW(MainViewContract::Parse(R"({"columns": [1]})"), base::InvalidOperationException);
  EXPECT_THROW(MainViewContract::Parse(R"({"headerActions": ["New"]})"), base::InvalidOperationException);
  EXPECT_THROW(MainViewContract::Parse(R"({"blade": []})"), base::InvalidOperationException);
  EXPECT_THROW(MainViewContract::Parse("{} // note"), base::JsonException);
  EXPECT_THROW(MainViewContract::Parse(R"({"a": [1,],})"), base::JsonException);
  // The brackets are balanced, so only the depth of 65 is at fault. An array at the root would
  // otherwise give InvalidOperationException, as "[]" does above.
  EXPECT_THROW(MainViewContract::Parse(std::string(65, '[') + std::string(65, ']')), base::JsonException);
}

// {count} and {shown} may be used without a derived entry, and other names need one. Case matters,
// so {Count} is undefined. A token repeated within one text is reported once, but again for each
// further key that uses it. The words of a pair are not tokens, and a foot text that is a number
// is not checked.
TEST(MainViewContractTest, FootTokensMustBeCountsOrDerived) {
  struct Case {
    const char* json;
    Lines problems;
  };
  const auto undefined = [](const std::string& key, const std::string& token) {
    return key + ": {" + token + "} is not defined in derived — a foot expression is never a sample number";
  };
  for (const Case& c : std::vector<Case>{
           {R"({"footLeft": "{count} orders · {open} open", "derived": {"open": "x"}})", {}},
           {R"({"footLeft": "{count} orders · {open} open"})", {undefined("footLeft", "open")}},
           {R"({"footLeft": "{open} {open}", "footRight": "{open}", "shownLine": "{shown} of {Count}"})",
            {undefined("footLeft", "open"), undefined("footRight", "open"), undefined("shownLine", "Count")}},
           {R"({"footLeft": "{count} {order|orders}", "footRight": 3})", {}},
       }) {
    SCOPED_TRACE(c.json);
    Lines problems = MainViewContract::Parse(c.json).Problems();
    problems.erase(problems.begin());  // the no-column sentence
    EXPECT_EQ(problems, c.problems);
  }
  const auto contract =
      MainViewContract::Parse(R"({"derived": {"late": "a", "n": 3, "o": [1, 2], "t": true, "late": "b"}})");
  // The second "late" replaces the first. Values that are not strings are kept as text: numbers
  // and arrays as written, with the blank in "[1, 2]", and true as "True".
  EXPECT_EQ(contract.Derived(),
            (std::map<std::string, std::string>{{"late", "b"}, {"n", "3"}, {"o", "[1, 2]"}, {"t", "True"}}));
}

TEST(MainViewContractTest, TicksAndTheirBulkBar) {
  struct Case {
    const char* ticks;
    MainViewTicks expected;
  };
  // The expected values go by position: ticks present, delete enabled, confirm text, bulk bar
  // designed, bulk actions, delete condition. An array gives the defaults, as if there were no
  // ticks. Only the exact "not designed" turns the bulk bar off and empties its actions; with a
  // capital N the list stays, less Delete, Clear, the empty text and the number, so six entries
  // leave two.
  for (
      const Case& c : std::vector<Case>{
          {R"({})", {true, false, std::nullopt, true, {}, std::nullopt}},
          {R"([])", {}},
          {R"({"bulk": {"status": "not designed", "actions": ["Hold"]}})",
           {true, false, std::nullopt, false, {}, std::nullopt}},
          {R"({"bulk": {"status": "Not designed", "actions": ["Assign driver", "Delete", "", 3, "Clear", "Hold"]}})",
           {true, false, std::nullopt, true, {"Assign driver", "Hold"}, std::nullopt}},
          {R"({"delete": {"enabled": "only drafts", "confirm": "Sure?"}})",
           {true, false, "Sure?", true, {}, "only drafts"}},
          {R"({"delete": {"enabled": true}})", {true, true, std::nullopt, true, {}, std::nullopt}},
          {R"({"delete": {"enabled": false}})", {true, false, std::nullopt, true, {}, std::nullopt}},
      }) {
    SCOPED_TRACE(c.ticks);
    const auto contract = MainViewContract::Parse(std::string(R"({"ticks": )") + c.ticks + "}");
    EXPECT_EQ(contract.Ticks(), c.expected);
  }
  // Either a plain true or a condition text is enough to offer Delete, so the flag may be false
  // while Delete is still offered under its condition.
  EXPECT_TRUE((MainViewTicks{true, false, std::nullopt, true, {}, "only drafts"}).DeleteOffered());
  EXPECT_TRUE((MainViewTicks{true, true, std::nullopt, true, {}, std::nullopt}).DeleteOffered());
  EXPECT_FALSE(MainViewTicks{}.DeleteOffered());
}

TEST(MainViewContractTest, KindsFilterAndCreateLabel) {
  const auto contract = MainViewContract::Parse(
      R"({"kinds": ["Import", 2, true, null, 1.50], "filter": {"terminal": 1, "line": {}}, "canCreate": true,
          "newLabel": " ", "subhead": "s", "kindsFilter": "direction", "singular": 4})");
  // Kinds follow the same text rules as derived values, and 1.50 keeps its final zero because the
  // number is taken as written and not reformatted.
  EXPECT_EQ(contract.Kinds(), (Lines{"Import", "2", "True", "", "1.50"}));
  // A filter entry is reported for being there, whatever its value: a number and an empty object
  // give the same sentence.
  EXPECT_EQ(contract.NotDrawn(), (Lines{"filter.terminal: an extra filter-bar control is not drawn by "
                                        "the loader yet — the host adds it",
                                        "filter.line: an extra filter-bar control is not drawn by the "
                                        "loader yet — the host adds it"}));
  // Read from the end because the finding about missing columns stands first. A label of blanks
  // counts as none.
  EXPECT_EQ(contract.Problems().back(), "newLabel: a view that can create names its create action");
  EXPECT_EQ(contract.Subhead(), "s");
  EXPECT_EQ(contract.KindsFilter(), "direction");
  // A singular of the wrong type reads as empty, just like a missing entity.
  EXPECT_EQ(contract.Singular(), "");
  // The string "yes" does not switch creating on, so no label is asked for and only the finding
  // about columns remains.
  EXPECT_EQ(MainViewContract::Parse(R"({"canCreate": "yes"})").Problems().size(), 1u);
}

}  // namespace
}  // namespace markup
