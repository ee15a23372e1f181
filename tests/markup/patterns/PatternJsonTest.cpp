/*
 * Checks PatternJson in both directions: which documents Deserialize refuses, what defaults and
 * spellings it accepts, and that Info().Write produces text it can read back. WithGrid supplies a
 * one-row, one-column grid that the reader accepts, so a test can add just the members it is
 * about.
 */
#include "markup/patterns/PatternJson.h"

#include <gtest/gtest.h>

#include "base/JsonException.h"
#include "base/JsonReader.h"

namespace markup {
namespace {

// The comma is written only with members to follow, because the reader refuses a trailing comma.
// The raw string leaves the outer object open for the last brace to close.
std::string WithGrid(const std::string& members) {
  return R"({"grid": {"rows": ["*"], "columns": ["*"]})" + (members.empty() ? "" : ", " + members) + "}";
}

TEST(PatternJsonTest, RefusesWhatIsNotAPattern) {
  struct Case {
    const char* json;
    const char* message;
  };
  for (const Case& c :
       {Case{"null", "The document is not a pattern."}, Case{"[]", "The document is not a pattern."},
        Case{R"({"grid": {"rows": ["*"], "columns": []}})",
             "The document is not a pattern: it has no grid rows or columns."},
        Case{R"({"grid": {"rows": ["*"]}})",
             "The document is not a pattern: it has no grid rows or columns."},
        Case{R"({"grid": null})", "The document is not a pattern: it has no grid rows or columns."},
        Case{R"({"id": "page"})", "The document is not a pattern: it has no grid rows or columns."}}) {
    try {
      PatternJson::Deserialize(c.json);
      // Without this, a document that was wrongly accepted would pass unnoticed, as the message
      // check sits in the catch.
      ADD_FAILURE() << c.json;
    } catch (const base::JsonException& e) {
      EXPECT_EQ(e.Message(), c.message) << c.json;
    }
  }
  // Strict JSON, JSON numbers, string inputs, known kinds.
  for (const std::string& json :
       {std::string(R"({"grid": {"rows": ["*"], "columns": ["*"],}})"), "// c\n" + WithGrid(""),
        WithGrid(R"("version": "2")"), WithGrid(R"("version": 2.5)"), WithGrid(R"("kind": 3)"),
        WithGrid(R"("kind": "page")"), WithGrid(R"("regions": [{"inputs": {"title": 1}}])"),
        WithGrid(R"("regions": [{"inputs": {"title": true}}])"),
        WithGrid(R"("regions": [{"scroll": "yes"}])"), WithGrid(R"("regions": [{"padding": "16"}])"),
        std::string(R"({"grid": {"rows": ["*"], "columns": ["*"],
          "breakpoints": {"phone": "0"}}})")})
    EXPECT_THROW(PatternJson::Deserialize(json), base::JsonException) << json;
}

TEST(PatternJsonTest, ReadsMembersInAnyCaseWithDefaults) {
  PatternDocument plain =
      PatternJson::Deserialize(WithGrid(R"("$comment": "ignored", "regions": [{"name": "header"}])"));
  EXPECT_EQ(plain.Version, 2);
  EXPECT_EQ(plain.Kind, PatternKind::Form);
  ASSERT_EQ(plain.Regions.size(), 1u);
  const PatternRegion& region = plain.Regions[0];
  EXPECT_EQ(region.Kind, PatternRegionKind::Slot);
  EXPECT_EQ(region.RowSpan, 1);
  EXPECT_EQ(region.ColumnSpan, 1);
  // Unset is distinct from 0, which a document can also state, as 'blade' does below.
  EXPECT_EQ(region.Min, std::nullopt);
  EXPECT_FALSE(region.Scroll);
  // Region returns a pointer into Regions, so it is good while that vector isn't changed. Region
  // names are matched by exact case, unlike member names.
  EXPECT_EQ(plain.Region("header"), &region);
  EXPECT_EQ(plain.Region("Header"), nullptr);

  // An enumeration is read by name in any case or by its number.
  for (const char* kind : {R"("View")", R"("view")", "1"})
    EXPECT_EQ(PatternJson::Deserialize(WithGrid(std::string(R"("KIND": )") + kind)).Kind, PatternKind::View)
        << kind;
  EXPECT_EQ(PatternJson::Deserialize(WithGrid(R"("version": 1)")).Version, 1);

  PatternDocument full = PatternJson::Deserialize(R"({"Grid": {"Rows": ["74", null], "columns": ["*", "340"],
      "gap": 12.5, "resizable": [{"column": 2, "min": 240, "max": 480}],
      "breakpoints": {"desktop": 1, "Desktop": 3}}, "derivedFrom": null,
      "regions": [{"name": "blade", "kind": "COMPONENT", "min": 0, "component": "property-pane",
                   "inputs": {"title": "{view.selection}"}, "scroll": true, "paddingTop": 16},
                  {"name": "flat", "kind": 2, "padding": 0}]})");
  EXPECT_EQ(full.Grid.Rows, (std::vector<std::optional<std::string>>{"74", std::nullopt}));
  EXPECT_EQ(full.Grid.Gap, 12.5f);
  EXPECT_EQ(full.Grid.Resizable,
            (std::vector<PatternResizableTrack>{{2, std::nullopt, 240, 480, std::nullopt}}));
  // The keys 'desktop' and 'Desktop' remain two entries: case is ignored for members, not for map
  // keys.
  EXPECT_EQ(full.Grid.Breakpoints.size(), 2u);
  EXPECT_EQ(full.DerivedFrom, std::nullopt);
  const PatternRegion& blade = full.Regions[0];
  EXPECT_EQ(blade.Kind, PatternRegionKind::Component);
  EXPECT_EQ(blade.Min, 0);
  EXPECT_TRUE(blade.Scroll);
  EXPECT_EQ(blade.Inputs.at("title"), "{view.selection}");
  EXPECT_TRUE(blade.HasPadding());
  EXPECT_EQ(full.Regions[1].Kind, PatternRegionKind::Code);
  // Padding of 0 counts as none, while 16 on a single side is enough to count.
  EXPECT_FALSE(full.Regions[1].HasPadding());
  // Unset values print as nothing, which is where the two blanks before the closing brace come
  // from.
  EXPECT_EQ(full.Grid.Resizable[0].ToString(),
            "PatternResizableTrack { Column = 2, Row = , Min = 240, Max = 480, Note =  }");
}

TEST(PatternJsonTest, WritesTheReadersForm) {
  PatternDocument document =
      PatternJson::Deserialize(WithGrid(R"("id": "x", "regions": [{"name": "a", "min": 0}])"));
  std::string text;
  base::JsonWriter writer(text, {.Indented = true});
  PatternJson::Info().Write(writer, document);
  EXPECT_NE(text.find("\"kind\": \"form\""), std::string::npos);
  EXPECT_NE(text.find("\"kind\": \"slot\""), std::string::npos);
  // A false flag and an unset text are left out of the output, yet the min of 0 survives the round
  // trip because it was set.
  EXPECT_EQ(text.find("scroll"), std::string::npos);
  EXPECT_EQ(text.find("derivedFrom"), std::string::npos);
  PatternDocument again = PatternJson::Deserialize(text);
  EXPECT_EQ(again.Regions[0].Min, 0);
  EXPECT_EQ(again.Id, "x");
}

}  // namespace
}  // namespace markup
