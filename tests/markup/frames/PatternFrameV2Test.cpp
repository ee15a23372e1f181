/*
 * Builds PatternFrameV2 frames from shipped patterns and from small hand-made ones, then checks
 * the grid that results. Build turns regions into slots or components and collects what went wrong
 * in Problems and what the host could not supply in NotDrawn. Later calls reshape the same root
 * grid: breakpoints drop columns, collapsing zeroes tracks, Split and RuleBelow add elements. The
 * tests therefore read the root's tracks together with the Placed elements, since a change to one
 * has to be matched by the other.
 */
#include "markup/frames/PatternFrameV2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "markup/components/ComponentInstance.h"
#include "markup/patterns/PatternLibrary.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/CommandBar.h"
#include "tirsane/controls/CommandBarItem.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/Separator.h"
#include "tirsane/controls/StatusBadge.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/layout/PageHost.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/layout/SplitPane.h"

namespace markup {
namespace {

using tirsane::GridLength;
using tirsane::GridUnitType;

// Loads a pattern from the library by id, so tests using it depend on the regions and tracks of
// that pattern and must change along with it.
std::shared_ptr<const PatternDocument> Shipped(std::string_view id) {
  return std::make_shared<const PatternDocument>(PatternLibrary::LoadPattern(id));
}

// A min of 0 marks the region as optional, which lets CollapseUnfilled remove it; left unset, the
// region stays even when empty.
PatternRegion Slot(std::string name, std::int32_t row, std::int32_t column,
                   std::optional<std::int32_t> min = {}) {
  PatternRegion region;
  region.Name = std::move(name);
  region.Row = row;
  region.Column = column;
  region.Min = min;
  return region;
}

// Starts from a Slot without a min, so a test that wants an optional component sets Min on the
// result itself.
PatternRegion Component(std::string name, std::int32_t row, std::int32_t column, std::string component,
                        std::map<std::string, std::string> inputs = {}) {
  PatternRegion region = Slot(std::move(name), row, column);
  region.Kind = PatternRegionKind::Component;
  region.Component = std::move(component);
  region.Inputs = std::move(inputs);
  return region;
}

// Two rows of 40 and *, two columns of 200 and *.
std::shared_ptr<const PatternDocument> Pattern(std::vector<PatternRegion> regions) {
  auto pattern = std::make_shared<PatternDocument>();
  pattern->Id = "test";
  pattern->Grid.Rows = {"40", "*"};
  pattern->Grid.Columns = {"200", "*"};
  pattern->Regions = std::move(regions);
  return pattern;
}

// Knows nothing: every placeholder resolves to none.
class SilentHost final : public IHostValues {
 public:
  HostValue Resolve(std::string_view) const override { return {}; }
};

// Joins the track texts with commas. Both sides of a comparison go through it, so a failure prints
// readable tracks and no test depends on how ToString writes a length.
std::string Describe(const std::vector<GridLength>& tracks) {
  std::string text;
  for (const auto& track : tracks) text += (text.empty() ? "" : ",") + track.ToString();
  return text;
}

TEST(PatternFrameV2Test, BreakpointForWidth) {
  // The lower bounds are inclusive: 1100 is already desktop and 1099.9 still tablet, 700 is tablet
  // and 699.9 phone. NaN compares false against any bound and must still land on phone, as
  // negative widths do.
  const std::pair<float, std::string_view> cases[] = {
      {1100.f, "desktop"}, {5000.f, "desktop"},      {1099.9f, "tablet"},
      {700.f, "tablet"},   {699.9f, "phone"},        {0.f, "phone"},
      {-1.f, "phone"},     {std::nanf(""), "phone"}, {std::numeric_limits<float>::infinity(), "desktop"},
  };
  for (const auto& [width, expected] : cases)
    EXPECT_EQ(PatternFrameV2::BreakpointFor(width), expected) << width;
}

TEST(PatternFrameV2Test, WorkbenchAtPhoneKeepsOnlyTheStarColumn) {
  auto frame = PatternFrameV2::Build(Shipped("canvas-workbench"));
  // The message after << is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(frame->Problems().empty()) << frame->Problems().front();
  frame->ApplyBreakpoint("phone");
  // The phone layout drops both side columns. Their regions, nav and aside, are listed as folded
  // and hidden, while the regions that stay have their span cut to the one column left.
  ASSERT_EQ(frame->Root()->Columns().size(), 1u);
  EXPECT_EQ(frame->Root()->Columns()[0].Type, GridUnitType::Star);
  EXPECT_EQ(frame->Folded(), (std::vector<std::string>{"nav", "aside"}));
  for (std::string_view name : {"header", "foot", "surface"}) {
    const auto& element = frame->Placed().at(std::string(name));
    EXPECT_TRUE(element->IsVisible()) << name;
    EXPECT_EQ(element->GridColumnSpan(), 1) << name;
  }
  EXPECT_FALSE(frame->Placed().at("nav")->IsVisible());
  // The surface keeps its pattern column; the grid shows it in its last (only) track.
  EXPECT_EQ(frame->Placed().at("surface")->GridColumn(), 1);

  // Applying again changes nothing; a breakpoint the pattern does not list keeps everything.
  frame->ApplyBreakpoint("phone");
  EXPECT_EQ(frame->Folded(), (std::vector<std::string>{"nav", "aside"}));
  // An unlisted breakpoint also undoes the earlier phone layout: all three columns return and the
  // folded regions become visible again.
  frame->ApplyBreakpoint("watch");
  EXPECT_EQ(frame->Root()->Columns().size(), 3u);
  EXPECT_TRUE(frame->Folded().empty());
  EXPECT_TRUE(frame->Placed().at("aside")->IsVisible());
  EXPECT_THROW(frame->ApplyBreakpoint(""), base::ArgumentException);
}

// Tablet keeps two columns of 338 and the star column. The header and body spans shrink to these
// three tracks, and no region is folded, because none loses all its columns.
TEST(PatternFrameV2Test, MainFormAtTabletKeepsTwoFixedColumns) {
  auto frame = PatternFrameV2::Build(Shipped("entity-main-form"));
  frame->ApplyBreakpoint("tablet");
  EXPECT_EQ(Describe(frame->Root()->Columns()),
            Describe({{338, GridUnitType::Pixel}, {338, GridUnitType::Pixel}, GridLength::Star(1)}));
  EXPECT_EQ(frame->Placed().at("header")->GridColumnSpan(), 3);
  EXPECT_EQ(frame->Placed().at("body")->GridColumnSpan(), 3);
  EXPECT_TRUE(frame->Folded().empty());
  // The sample host fills the typed inputs: commands and the status with its transitions.
  auto header = frame->Components().at("header");
  auto bar = header->Component().Find<tirsane::CommandBar>("commandBar");
  ASSERT_EQ(bar->PrimaryItems().size(), 2u);
  EXPECT_EQ(bar->PrimaryItems()[0]->Key(), "sendReminders");
  EXPECT_EQ(bar->PrimaryItems()[1]->Glyph, tirsane::IconGlyph::Upload);
  auto badge = header->Component().Find<tirsane::StatusBadge>("statusBadge");
  ASSERT_TRUE(badge->Current());
  EXPECT_EQ(badge->Current()->Text, "Open");
  ASSERT_EQ(badge->Transitions().size(), 2u);
  EXPECT_EQ(badge->Transitions()[1]->Value, "cancelled");
  EXPECT_TRUE(frame->NotDrawn().empty());
  // The body scrolls: a scroll view around its host.
  EXPECT_TRUE(std::dynamic_pointer_cast<tirsane::ScrollView>(frame->Placed().at("body")));
  // Inside a scroll view the slot has to size itself to its content, or there would be nothing to
  // scroll.
  EXPECT_TRUE(frame->Slots().at("body")->AutoSize());
}

// Build does not throw for a bad region: it records the problem and carries on with the next one.
// Problems come in region order, and a component that cannot be built gets two entries, first the
// cause and then the region that stayed empty.
TEST(PatternFrameV2Test, RegionsThatDoNotBuildBecomeProblems) {
  PatternRegion unnamed = Component("blank", 1, 1, "");
  auto frame =
      PatternFrameV2::Build(Pattern({Component("header", 0, 0, "no-such"), unnamed, Slot("body", 1, 0),
                                     Component("head2", 0, 1, "view-header", {{"nope", "x"}})}));
  EXPECT_EQ(
      frame->Problems(),
      (std::vector<std::string>{
          "region 'header' places 'no-such', which did not build: Control type 'NoSuch' is not registered. "
          "Register it on the ControlRegistry (RegisterAssembly for a whole assembly).",
          "region 'header' (Component) built nothing",
          "region 'blank' is a component region and names no component",
          "region 'blank' (Component) built nothing",
          "region 'head2' sets 'nope', which ViewHeader does not declare",
      }));
  EXPECT_TRUE(frame->Slots().contains("body"));
  EXPECT_FALSE(frame->Placed().contains("header"));
  // The two children are the body slot and head2. An undeclared input is reported, but its
  // component is still placed.
  EXPECT_EQ(frame->Root()->Children().size(), 2u);
}

// A typed input such as a command bar cannot fall back to text. When the host has no value for it,
// the frame lists it as region, element and type in NotDrawn, keeps Problems empty and leaves the
// bar without items.
TEST(PatternFrameV2Test, TypedInputTheHostLacksIsNotDrawn) {
  auto frame = PatternFrameV2::Build(Shipped("canvas-workbench"), nullptr, std::make_shared<SilentHost>());
  EXPECT_EQ(frame->NotDrawn(), (std::vector<std::string>{"header.commandBar (CommandBar)"}));
  EXPECT_TRUE(frame->Problems().empty());
  auto bar = frame->Components().at("header")->Component().Find<tirsane::CommandBar>("commandBar");
  EXPECT_TRUE(bar->PrimaryItems().empty());
}

TEST(PatternFrameV2Test, InputNamesIgnoreCaseAndRegionInputsOverride) {
  // Inputs passed to Build win over those written in the pattern: "given counts" replaces the
  // placeholder "{view.counts}". The pattern's "Title" still reaches the title label despite its
  // capital letter.
  PatternFrameV2::RegionInputs given{{"header", {{"counts", "given counts"}}}};
  auto frame = PatternFrameV2::Build(
      Pattern({Component("header", 0, 0, "view-header", {{"Title", "Hello"}, {"counts", "{view.counts}"}})}),
      nullptr, nullptr, nullptr, &given);
  EXPECT_TRUE(frame->Problems().empty());
  auto content = frame->Components().at("header")->Component();
  EXPECT_EQ(content.Find<tirsane::Label>("titleLabel")->Text(), "Hello");
  EXPECT_EQ(content.Find<tirsane::Label>("countsLabel")->Text(), "given counts");
}

// Five regions cover the cases: "plain" has no min and stays, "filled" has content and stays,
// "written" had an input set and stays, while "untouched" and "optional" are empty with a min of 0
// and go.
TEST(PatternFrameV2Test, CollapsesOnlyUnfilledOptionalRegions) {
  PatternRegion written = Component("written", 0, 0, "view-header");
  written.Min = 0;
  PatternRegion untouched = Component("untouched", 0, 1, "view-header");
  untouched.Min = 0;
  auto frame = PatternFrameV2::Build(
      Pattern({written, untouched, Slot("plain", 1, 0), Slot("optional", 1, 1, 0), Slot("filled", 1, 0, 0)}));
  // Content and inputs must be set before CollapseUnfilled, which judges each region by what it
  // holds at that moment.
  frame->Slots().at("filled")->SetContent(std::make_shared<tirsane::Label>());
  frame->Components().at("written")->TrySetInputFromText("title", "now");
  frame->CollapseUnfilled();
  EXPECT_EQ(frame->Collapsed(), (std::set<std::string>{"optional", "untouched"}));
  // "untouched" covers the star column: its row is zeroed, for good.
  EXPECT_EQ(frame->Root()->Rows()[0], (GridLength{0, GridUnitType::Pixel}));
  frame->ApplyBreakpoint("desktop");
  EXPECT_EQ(frame->Root()->Rows()[0], (GridLength{0, GridUnitType::Pixel}));
}

TEST(PatternFrameV2Test, WorkbenchCollapsesEmptySideColumnsUntilTheBreakpointRebuildsThem) {
  auto frame = PatternFrameV2::Build(Shipped("canvas-workbench"));
  // The surface gets content first, so that the collapse is left with the side regions and the
  // foot.
  frame->Slots().at("surface")->SetContent(std::make_shared<tirsane::Label>());
  frame->CollapseUnfilled();
  // Collapsed is a sorted set, hence the alphabetical order. The side regions take columns 0 and 2
  // to zero and the foot takes row 2.
  EXPECT_EQ(frame->Collapsed(), (std::set<std::string>{"aside", "foot", "nav"}));
  const GridLength zero{0, GridUnitType::Pixel};
  EXPECT_EQ(frame->Root()->Columns()[0], zero);
  EXPECT_EQ(frame->Root()->Columns()[2], zero);
  EXPECT_EQ(frame->Root()->Rows()[2], zero);
  // Applying the desktop breakpoint goes through the columns again, and the collapsed ones must
  // still be zero afterwards.
  frame->ApplyBreakpoint("desktop");
  EXPECT_EQ(frame->Root()->Columns()[0], zero);
  EXPECT_EQ(frame->Root()->Columns()[2], zero);
}

TEST(PatternFrameV2Test, SplitOncePerFrame) {
  auto frame = PatternFrameV2::Build(Pattern({Slot("list", 1, 0), Slot("blade", 1, 1), Slot("top", 0, 1)}));
  // Split returns null when the two regions lie in different rows, as top and blade do, or when
  // one of the names is unknown.
  EXPECT_FALSE(frame->Split("top", "blade"));
  EXPECT_FALSE(frame->Split("list", "missing"));
  auto pane = frame->Split("list", "blade");
  ASSERT_TRUE(pane);
  EXPECT_EQ(pane->First(), frame->Placed().at("list"));
  // The pane takes over the cells of both regions, one column each, so it spans two.
  EXPECT_EQ(pane->GridColumnSpan(), 2);
  const auto children = frame->Root()->Children().size();
  // A second call is refused and must leave the root's children as they are; the count was taken
  // after the first split for that reason.
  EXPECT_FALSE(frame->Split("list", "blade"));
  EXPECT_EQ(frame->Root()->Children().size(), children);
  // At phone the fixed column goes: the pane starts in the star column and spans it alone.
  frame->ApplyBreakpoint("missing");
  EXPECT_EQ(pane->GridColumn(), 0);
}

TEST(PatternFrameV2Test, RuleBelowInsertsOnePixelRowsUnderTheRegion) {
  auto frame = PatternFrameV2::Build(Pattern({Slot("head", 0, 0), Slot("body", 1, 0)}));
  auto first = frame->RuleBelow("head");
  // Each rule goes directly under the region, so the second pushes the first from row 1 to row 2
  // and the body from row 2 to row 3.
  auto second = frame->RuleBelow("head");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(Describe(frame->Root()->Rows()), Describe({{40, GridUnitType::Pixel},
                                                       {1, GridUnitType::Pixel},
                                                       {1, GridUnitType::Pixel},
                                                       GridLength::Star(1)}));
  EXPECT_EQ(second->GridRow(), 1);
  EXPECT_EQ(first->GridRow(), 2);
  EXPECT_EQ(frame->Placed().at("body")->GridRow(), 3);
  // The rule spans both columns, although the head region fills just the first.
  EXPECT_EQ(first->GridColumnSpan(), 2);
  EXPECT_FALSE(frame->RuleBelow("none"));
}

// With padding, Placed holds an outer grid that carries the padding and Slots holds the inner
// host. Code that fills the region must use Slots, and code that moves or hides it must use
// Placed.
TEST(PatternFrameV2Test, PaddedSlotIsWrapped) {
  PatternRegion padded = Slot("body", 1, 0);
  padded.Padding = 16;
  auto frame = PatternFrameV2::Build(Pattern({padded}));
  auto wrapper = std::dynamic_pointer_cast<tirsane::Grid>(frame->Placed().at("body"));
  ASSERT_TRUE(wrapper);
  EXPECT_EQ(wrapper->Padding(), 16);
  ASSERT_EQ(wrapper->Children().size(), 1u);
  EXPECT_EQ(wrapper->Children()[0], frame->Slots().at("body"));
  EXPECT_NE(frame->Placed().at("body"), frame->Slots().at("body"));
}

TEST(PatternFrameV2Test, ForwardsComponentEventsAsRegionEvents) {
  auto frame = PatternFrameV2::Build(Shipped("canvas-workbench"));
  std::vector<std::string> raised;
  frame->RegionEvent.Subscribe(
      [&](const std::string& region, const std::string& event) { raised.push_back(region + ":" + event); });
  auto content = frame->Components().at("header")->Component();
  // The item key "export" is not part of the forwarded event; listeners get the region and the
  // event name, here "commandInvoked".
  content.Find<tirsane::CommandBar>("commandBar")->ItemInvoked.Invoke("export");
  content.Find<tirsane::Button>("primaryButton")->Clicked.Invoke();
  EXPECT_EQ(raised, (std::vector<std::string>{"header:commandInvoked", "header:primary"}));
  EXPECT_THROW(PatternFrameV2::Build(nullptr), base::ArgumentNullException);
}

}  // namespace
}  // namespace markup
