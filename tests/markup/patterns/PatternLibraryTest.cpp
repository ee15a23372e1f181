/*
 * Loads the shipped layout patterns by id, turns their row and column texts into tracks, and
 * compares the result with tables written out by hand. Tracks are flattened to one line of text
 * first, so a table cell can hold them and a mismatch is easy to read. A change to a shipped
 * pattern therefore has to be made in the tables here too. Limits that no shipped pattern reaches
 * are tried by editing a loaded copy or by passing loose track texts. The last test ties the code
 * regions of the patterns back to the published mount contracts.
 */
#include "markup/patterns/PatternLibrary.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "markup/patterns/PatternMounts.h"
#include "markup/patterns/PatternRules.h"

namespace markup {
namespace {

using tirsane::GridLength;
using tirsane::GridUnitType;

// Auto gives "auto" and a star of weight 1 gives "*". Other weights go through std::to_string,
// which prints six decimals, so a weight of 2 reads "2.000000*". Fixed sizes are cut to whole
// numbers, so a fraction such as 338.5 would show as 338 and go unseen in a comparison.
std::string Describe(const std::vector<GridLength>& tracks) {
  std::string text;
  for (const auto& t : tracks) {
    if (!text.empty()) text += ", ";
    text += t.Type == GridUnitType::Auto   ? std::string("auto")
            : t.Type == GridUnitType::Star ? (t.Value == 1 ? std::string("*") : std::to_string(t.Value) + "*")
                                           : std::to_string(static_cast<int>(t.Value));
  }
  return text;
}

TEST(PatternLibraryTest, LoadsShippedPatternsByTrimmedExactId) {
  // The comparison covers order as well as content: the ids come back sorted, in the same order in
  // which the refusal message below lists them.
  EXPECT_EQ(PatternLibrary::ShippedIds(),
            (std::vector<std::string>{"canvas-workbench", "dialog", "entity-main-form", "entity-main-view",
                                      "page", "settings"}));
  EXPECT_EQ(PatternLibrary::LoadPattern(" page ").Id, "page");
  // Trimming does not extend to case, so "Page" is refused. "blank" is refused too, although
  // canvas-workbench names it in DerivedFrom: a pattern's origin need not be loadable.
  for (const char* id : {"Page", "blank", "   "}) {
    try {
      PatternLibrary::LoadPattern(id);
      // ADD_FAILURE records the failure and lets the loop go on to the remaining ids, where FAIL
      // would leave the test.
      ADD_FAILURE() << id;
    } catch (const base::InvalidOperationException& e) {
      // Only the end of the message is held, so its opening words may change. The id is quoted as
      // it was passed in, untrimmed: the three spaces appear before the closing quote.
      EXPECT_TRUE(e.Message().ends_with(std::string(id) +
                                        "' \u2014 shipped: canvas-workbench, dialog, entity-main-form, "
                                        "entity-main-view, page, settings"))
          << e.Message();
    }
  }
  // Here an unknown id is an ordinary answer, nullopt, where LoadPattern throws. An empty id is a
  // wrong argument and throws in both.
  EXPECT_EQ(PatternLibrary::PatternJsonFor("Page"), std::nullopt);
  try {
    PatternLibrary::PatternJsonFor("");
    FAIL();
  } catch (const base::ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "pattern");
  }
  // A caller may edit what it loaded. If the edit reached a shared document, the second load would
  // show 0 regions instead of 3.
  PatternDocument first = PatternLibrary::LoadPattern("dialog");
  first.Regions.clear();
  EXPECT_EQ(PatternLibrary::LoadPattern("dialog").Regions.size(), 3u);
}

// The shipped documents as the team's tables give them.
TEST(PatternLibraryTest, ShippedPatternsHoldTheTables) {
  // One row per pattern, with tracks in the form Describe gives and regions in the form built in
  // the loop below. "body slot 2,0 1x3 min1 scroll" reads as row 2, column 0, one row high, three
  // columns wide, a minimum of 1, scrolling.
  struct Expected {
    const char* id;
    int version;
    PatternKind kind;
    const char* rows;
    const char* columns;
    float gap;
    std::vector<int> breakpoints;  // desktop, tablet, phone
    std::vector<std::string> regions;
  };
  const Expected expected[] = {
      {"page", 2, PatternKind::Form, "*", "*", 12, {1, 1, 1}, {"content slot 0,0 1x1 min0"}},
      {"dialog",
       2,
       PatternKind::Dialog,
       "48, *, 52",
       "*",
       0,
       {1, 1, 1},
       {"header.title code 0,0 1x1 mount=dialog.title title={dialog.title}", "body.fields slot 1,0 1x1 min1",
        "foot.actions code 2,0 1x1 mount=dialog.actions actionLabel={dialog.action}"}},
      {"entity-main-form",
       2,
       PatternKind::Form,
       "74, 36, *, 58",
       "338, 338, 338, *",
       12,
       {3, 2, 1},
       {"header component 0,0 1x4 component=record-header commandBar={entity.commands.header} "
        "crumbs={form.breadcrumb} dirty={form.dirty} state={form.state} statusBadge={entity.status} "
        "subtitle={form.subtitle} title={form.title}",
        "tabs code 1,0 1x4 mount=form.tabs activeTab={form.activeTab} tabs={form.tabs}",
        "body slot 2,0 1x3 min1 scroll",
        "footer component 3,0 1x4 component=record-footer commandBar={entity.commands.footer} "
        "hint={form.saveHint}"}},
      {"entity-main-view",
       2,
       PatternKind::View,
       "74, 52, *, 34",
       "*, 340",
       0,
       {1, 1, 0},
       {"header component 0,0 1x2 component=view-header commandBar={entity.commands.header} "
        "counts={view.counts} "
        "title={view.title}",
        "filter code 1,0 1x2 mount=view.filters query={view.search} segments={view.filters}",
        "list slot 2,0 1x1 min1 padding",
        "blade component 2,1 1x1 min0 scroll component=property-pane "
        "title={view.selection}",
        "foot code 3,0 1x2 mount=view.foot counts={view.footStrip} ticks={view.ticks}"}},
      {"settings",
       1,
       PatternKind::View,
       "36, *",
       "216, *",
       0,
       {1, 1, 0},
       {"search slot 0,0 1x1 min0", "categories slot 1,0 1x1 min1", "editors slot 0,1 2x1 min1"}},
      {"canvas-workbench",
       1,
       PatternKind::View,
       "74, *, 28",
       "auto, *, 294",
       0,
       {2, 1, 0},
       {"header component 0,0 1x3 component=view-header commandBar={entity.commands.header} "
        "counts={view.counts} "
        "title={view.title}",
        "nav slot 1,0 1x1 min0", "surface slot 1,1 1x1 min1", "aside slot 1,2 1x1 min0",
        "foot slot 2,0 1x3 min0"}},
  };
  // Indexed by the numeric value of the region kind, so the order must follow the enumeration: 0
  // slot, 1 component, 2 code.
  const char* kinds[] = {"slot", "component", "code"};
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.id);
    PatternDocument d = PatternLibrary::LoadPattern(e.id);
    EXPECT_EQ(d.Id, e.id);
    EXPECT_EQ(d.Version, e.version);
    EXPECT_EQ(d.Kind, e.kind);
    EXPECT_EQ(Describe(PatternRules::Rows(d)), e.rows);
    EXPECT_EQ(Describe(PatternRules::Columns(d)), e.columns);
    EXPECT_EQ(d.Grid.Gap, e.gap);
    // at() throws when a name is missing, so a shipped pattern has to define all three
    // breakpoints. A count of 0 is valid, as in settings on a phone.
    EXPECT_EQ((std::vector<int>{d.Grid.Breakpoints.at("desktop"), d.Grid.Breakpoints.at("tablet"),
                                d.Grid.Breakpoints.at("phone")}),
              e.breakpoints);
    std::vector<std::string> regions;
    for (const auto& r : d.Regions) {
      std::string text = r.Name + " " + kinds[static_cast<int>(r.Kind)] + " " + std::to_string(r.Row) + "," +
                         std::to_string(r.Column) + " " + std::to_string(r.RowSpan) + "x" +
                         std::to_string(r.ColumnSpan);
      // Asks whether a minimum is present, not whether it is above zero: 0 is written as min0,
      // while an absent one leaves no mark.
      if (r.Min) text += " min" + std::to_string(*r.Min);
      if (r.Scroll) text += " scroll";
      if (r.HasPadding()) text += " padding";
      if (r.Component) text += " component=" + *r.Component;
      if (r.Mount) text += " mount=" + *r.Mount;
      // The tables list the inputs by key in alphabetical order, so iterating over them has to
      // yield that order.
      for (const auto& [key, value] : r.Inputs) text += " " + key + "=" + value;
      regions.push_back(text);
    }
    EXPECT_EQ(regions, e.regions);
  }
  PatternDocument view = PatternLibrary::LoadPattern("entity-main-view");
  const PatternRegion* list = view.Region("list");
  // Padding can be set by side. The single value stays absent here, yet HasPadding still reports
  // it, as the "padding" mark on this region in the table shows.
  EXPECT_EQ(list->Padding, std::nullopt);
  EXPECT_EQ(list->PaddingTop, 16);
  EXPECT_EQ(list->PaddingHorizontal, 16);
  EXPECT_EQ(list->PaddingBottom, 16);
  PatternDocument workbench = PatternLibrary::LoadPattern("canvas-workbench");
  EXPECT_EQ(workbench.DerivedFrom, "blank");
  ASSERT_EQ(workbench.Grid.Resizable.size(), 1u);
  // Column 2 is the last of "auto, *, 294", and its limits of 240 and 480 enclose that starting
  // width.
  EXPECT_EQ(workbench.Grid.Resizable[0].Column, 2);
  EXPECT_EQ(workbench.Grid.Resizable[0].Min, 240);
  EXPECT_EQ(workbench.Grid.Resizable[0].Max, 480);
}

// A breakpoint says how many columns that are not stars to keep, counted from the left. At tablet
// entity-main-form has 2, so "338, 338, 338, *" loses its third 338. Auto counts as one of them:
// canvas-workbench has 1 at tablet, keeps auto and drops 294.
TEST(PatternRulesTest, BreakpointsKeepStarColumnsAndTheFirstFixedOnes) {
  struct Case {
    const char* id;
    const char* breakpoint;
    const char* columns;
  };
  // A breakpoint the pattern does not define, such as "watch", gives the full column list.
  for (const Case& c :
       {Case{"entity-main-form", "desktop", "338, 338, 338, *"},
        Case{"entity-main-form", "tablet", "338, 338, *"}, Case{"entity-main-form", "phone", "338, *"},
        Case{"entity-main-view", "desktop", "*, 340"}, Case{"entity-main-view", "phone", "*"},
        Case{"settings", "tablet", "216, *"}, Case{"settings", "phone", "*"},
        Case{"canvas-workbench", "desktop", "auto, *, 294"}, Case{"canvas-workbench", "tablet", "auto, *"},
        Case{"canvas-workbench", "phone", "*"}, Case{"page", "phone", "*"}, Case{"dialog", "desktop", "*"},
        Case{"entity-main-form", "Desktop", "338, 338, 338, *"},
        Case{"entity-main-form", "watch", "338, 338, 338, *"}})
    EXPECT_EQ(Describe(PatternRules::ColumnsAt(PatternLibrary::LoadPattern(c.id), c.breakpoint)), c.columns)
        << c.id << " " << c.breakpoint;

  // Counts outside the range are clamped: -1 drops all three fixed columns and 9 keeps the three
  // there are.
  PatternDocument counts = PatternLibrary::LoadPattern("entity-main-form");
  counts.Grid.Breakpoints["none"] = -1;
  counts.Grid.Breakpoints["many"] = 9;
  EXPECT_EQ(Describe(PatternRules::ColumnsAt(counts, "none")), "*");
  EXPECT_EQ(Describe(PatternRules::ColumnsAt(counts, "many")), "338, 338, 338, *");
}

TEST(PatternRulesTest, TracksThatDoNotParse) {
  // Without a problem list, a text that is absent or does not parse becomes a star, so six texts
  // give six tracks. With a list it is left out and reported instead, giving four tracks and two
  // problems.
  const std::vector<std::optional<std::string>> texts{"338", "wide", "*", std::nullopt, " Auto ", "2*"};
  EXPECT_EQ(Describe(PatternRules::Tracks(texts, "grid.columns")), "338, *, *, *, auto, 2.000000*");
  std::vector<PatternProblem> problems;
  EXPECT_EQ(Describe(PatternRules::Tracks(texts, "grid.columns", &problems)), "338, *, auto, 2.000000*");
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0].Code, "pattern-track");
  // The index is the position in the input, so it still points at the source text after bad
  // entries have been left out.
  EXPECT_EQ(problems[0].Where, "grid.columns[1]");
  EXPECT_NE(problems[0].Message.find("wide"), std::string::npos) << problems[0].Message;
  EXPECT_EQ(problems[1].Where, "grid.columns[3]");
}

TEST(PatternMountsTest, PublishedContracts) {
  const MountContract* filters = PatternMounts::TryGet("view.filters");
  ASSERT_NE(filters, nullptr);
  EXPECT_EQ(*filters->Inputs, (std::vector<MountParameter>{
                                  {"segments", "string[]"}, {"selected", "string"}, {"query", "string"}}));
  EXPECT_EQ(*filters->Outputs, (std::vector<MountParameter>{{"query", "string"}}));
  EXPECT_EQ(filters->Events, (std::vector<std::string>{"filterChanged", "searchChanged"}));
  // Mount names are matched by exact case, and an unknown or empty name gives null rather than an
  // exception.
  EXPECT_EQ(PatternMounts::TryGet("View.Filters"), nullptr);
  EXPECT_EQ(PatternMounts::TryGet(""), nullptr);
  const MountContract* title = PatternMounts::TryGet("dialog.title");
  EXPECT_EQ(title->Inputs->size(), 1u);
  EXPECT_TRUE(title->Outputs->empty() && title->Events.empty());
  // Collects names instead of a count, so a failure shows which contracts have seven inputs.
  std::vector<std::string> seven;
  for (const auto& contract : PatternMounts::All())
    if (contract.Inputs->size() == 7) seven.push_back(contract.Name);
  EXPECT_EQ(seven, std::vector<std::string>{"form.header"});
  EXPECT_EQ(PatternMounts::All().size(), 10u);
  // The code regions of the shipped patterns all name published mounts.
  for (const auto& id : PatternLibrary::ShippedIds())
    for (const auto& region : PatternLibrary::LoadPattern(id).Regions) {
      // Slots and components carry no mount. A code region that lost its mount would be skipped
      // here as well, but the region tables above would catch it.
      if (!region.Mount) continue;
      EXPECT_NE(PatternMounts::TryGet(*region.Mount), nullptr) << *region.Mount;
    }
}

}  // namespace
}  // namespace markup
