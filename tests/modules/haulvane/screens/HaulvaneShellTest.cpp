/*
 * Exercises the haulage shell through its navigation rail, its page area and the JSON document
 * that can stand in for the built-in rail table. A test either builds a HaulvaneShell with that
 * table, or writes a scratch document, has HaulvaneShellDocument::TryDescribe turn it into a
 * description and hands the result to the shell. Clicks are simulated by calling ItemClicked with
 * a row index, so the order of the rail matters to these tests. Positions are read after an
 * element has been placed and then laid out, in that order.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/Files.h"
#include "modules/haulvane/screens/HaulvaneScreenFakes.h"
#include "modules/haulvane/screens/shell/HaulvaneShell.h"
#include "modules/haulvane/screens/shell/HaulvaneShellDocument.h"
#include "modules/haulvane/screens/shell/StubPage.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/icons/IconGlyphNames.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/shell/NavigationView.h"
#include "tirsane/shell/ShellDescription.h"

namespace haulvane_screens_test {
namespace {

using modules::haulvane::HaulvaneShell;
using modules::haulvane::HaulvaneShellDocument;
using tirsane::gfx::Rect;

// A scratch "haulvane.shell.json" removed again at the end of the test. The temporary folder is the
// machine's: the process id keeps runs of this program side by side (other build trees, CI jobs) from
// writing and removing each other's file.
class ShellFile {
 public:
  // The running test's name is part of the path, so this must be constructed inside a test. Two
  // objects in one test share a path: the second replaces the text the first wrote.
  explicit ShellFile(const std::string& text)
      : path_(std::filesystem::temp_directory_path() /
              ("haulvane-shell-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json")) {
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the document is read.
    std::ofstream(path_) << text;
  }
  // Removing a path that is already gone returns false instead of throwing, which matters when two
  // objects in one test share it.
  ~ShellFile() { std::filesystem::remove(path_); }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Flattens the rail to its labels in row order, so that one vector comparison checks wording,
// order and number of rows together.
std::vector<std::string> RailLabels(const tirsane::NavigationView& rail) {
  std::vector<std::string> labels;
  for (const auto& item : rail.Items()) labels.push_back(item->Text);
  return labels;
}

TEST(HaulvaneShellTest, TheTableRailHasTwentyThreeRowsInFiveGroups) {
  auto rail = HaulvaneShell::Rail();
  // Fatal on a mismatch, because the checks below index rows up to 22.
  ASSERT_EQ(rail->Items().size(), 23u);
  EXPECT_EQ(rail->Items()[0]->Text, "New booking");
  EXPECT_EQ(rail->Items()[0]->Group, "");
  EXPECT_EQ(rail->Items()[1]->Text, "Home");
  EXPECT_EQ(rail->Items()[1]->Group, "Today");
  EXPECT_EQ(rail->Items()[9]->Text, "Containers");
  EXPECT_EQ(rail->Items()[10]->Group, "Equipment");
  EXPECT_EQ(rail->Items()[21]->Text, "Drivers");
  EXPECT_EQ(rail->Items()[21]->Group, "Parties");
  EXPECT_EQ(rail->Items()[22]->Text, "Settings");
  EXPECT_EQ(rail->Items()[22]->Group, "");
  EXPECT_EQ(rail->BottomItemCount(), 1);
  EXPECT_TRUE(rail->ShowModeToggle());
  EXPECT_EQ(rail->DisplayMode(), tirsane::NavigationDisplayMode::Compact);
  tirsane::IconGlyph cottage = tirsane::IconGlyph::None;
  // A glyph table without this name skips the comparison instead of failing the test.
  if (tirsane::IconGlyphNames::TryParse("cottage", cottage)) {
    EXPECT_EQ(rail->Items()[1]->Glyph, cottage);
  }
  // The destinations have their own order: the rail opens with "New booking" and "Home", this list
  // with "Quotes".
  EXPECT_EQ(HaulvaneShell::Destinations().front(), "Quotes");
  EXPECT_EQ(HaulvaneShell::Destinations().back(), "Drivers");
}

TEST(HaulvaneShellTest, WithoutAnOverrideNewBookingIsRaisedOnceAndTheDestinationStays) {
  // Seeded with text to prove that TryDescribe clears it: an absent file gives no description but
  // is not a problem either.
  std::optional<std::string> problem = "stale";
  EXPECT_EQ(HaulvaneShellDocument::TryDescribe(std::filesystem::temp_directory_path() / "no-such.shell.json",
                                               problem),
            nullptr);
  EXPECT_FALSE(problem);
  HaulvaneShell shell;
  int raised = 0;
  auto subscription = shell.NewBookingInvoked.SubscribeScoped([&] { ++raised; });
  // A destination is chosen first, so that a click on the action row that wrongly moved the
  // selection would show.
  ASSERT_TRUE(shell.SelectDestination("Dispatch"));
  shell.Nav()->ItemClicked(0);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(shell.SelectedDestination(), "Dispatch");
}

TEST(HaulvaneShellTest, TheRailIsForcedCompactBelowNineHundred) {
  const struct {
    float width;
    // The limit is exclusive: 899 is forced compact, while 900 already keeps the expanded rail.
    bool forced;
  } cases[] = {{899, true}, {900, false}, {1400, false}};
  for (const auto& c : cases) {
    HaulvaneShell shell;
    // The rail starts compact, so without this request the two wider cases could not show the
    // expanded mode.
    shell.SetRailExpanded(true);
    tirsane::UiElement::Place(shell, Rect::FromXYWH(0, 0, c.width, 700));
    shell.Layout();
    EXPECT_EQ(shell.RailForcedCompact(), c.forced) << c.width;
    EXPECT_EQ(shell.Nav()->DisplayMode(),
              c.forced ? tirsane::NavigationDisplayMode::Compact : tirsane::NavigationDisplayMode::Expanded)
        << c.width;
  }
}

TEST(HaulvaneShellTest, AMalformedOverrideLeavesTheTableRailWithAProblem) {
  // The text ends inside an open array, so parsing itself fails.
  ShellFile file("{\"rail\": [");
  std::optional<std::string> problem;
  EXPECT_EQ(HaulvaneShellDocument::TryDescribe(file.Path(), problem), nullptr);
  ASSERT_TRUE(problem);
  // The fixed start and end of the sentence are compared, and the reason between the brackets may
  // vary.
  EXPECT_TRUE(problem->starts_with("haulvane.shell.json did not load (")) << *problem;
  EXPECT_TRUE(problem->ends_with(") \u2014 the code shell stands.")) << *problem;

  // This one is well-formed JSON with an array at its root, so the refusal concerns its shape and
  // not its syntax.
  ShellFile notAShell("[1, 2]");
  EXPECT_EQ(HaulvaneShellDocument::TryDescribe(notAShell.Path(), problem), nullptr);
  ASSERT_TRUE(problem);
  EXPECT_NE(problem->find("The document is not a shell."), std::string::npos) << *problem;
}

// The action name is matched by case: "newBooking" raises the event, while "NewBooking" still gets
// its row but raises nothing.
TEST(HaulvaneShellTest, AValidOverrideHasNoActionRowAndOnlyNewBookingRaisesIt) {
  ShellFile file(R"({"version": 1, "rail": {
      "lead": [{"label": "New booking", "glyph": "add", "action": "newBooking"},
               {"label": "Almost", "glyph": "add", "action": "NewBooking"}],
      "sections": [{"text": "Home", "group": "Today"}, {"text": "Dispatch", "group": "Today"}],
      "bottom": [{"text": "Settings"}]}})");
  std::optional<std::string> problem;
  auto description = HaulvaneShellDocument::TryDescribe(file.Path(), problem);
  ASSERT_TRUE(description) << problem.value_or("");
  HaulvaneShell shell(description);
  // The rows follow the order lead, sections, bottom.
  EXPECT_EQ(RailLabels(*shell.Nav()),
            (std::vector<std::string>{"New booking", "Almost", "Home", "Dispatch", "Settings"}));
  int raised = 0;
  auto subscription = shell.NewBookingInvoked.SubscribeScoped([&] { ++raised; });
  ASSERT_TRUE(shell.SelectDestination("Dispatch"));
  shell.Nav()->ItemClicked(0);
  EXPECT_EQ(raised, 1);
  shell.Nav()->ItemClicked(1);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(shell.SelectedDestination(), "Dispatch");
}

TEST(HaulvaneShellTest, ThePageAreaHoldsOnlyTheShownPage) {
  HaulvaneShell shell;
  auto first = std::make_shared<tirsane::Panel>();
  auto second = std::make_shared<tirsane::Panel>();
  tirsane::UiElement::Place(shell, Rect::FromXYWH(0, 0, 1200, 700));
  shell.ShowPage(first);
  shell.Layout();
  ASSERT_EQ(shell.PageArea()->Children().size(), 1u);
  EXPECT_EQ(first->Bounds(), shell.PageArea()->Bounds());
  // No layout follows this call, so the old page must leave the children within ShowPage itself.
  shell.ShowPage(second);
  ASSERT_EQ(shell.PageArea()->Children().size(), 1u);
  EXPECT_EQ(shell.PageArea()->Children()[0], second);
}

// The lines sit 24 in from the left and right edges. A page placed at 10 with width 600 puts the
// title at 34 and makes the message 600 - 48 = 552 wide; at width 48 nothing is left, so neither
// line is placed.
TEST(StubPageTest, PlacesItsTwoLinesOrNothingWhenTooNarrow) {
  const struct {
    float width, height;
    bool placed;
  } cases[] = {{600, 400, true}, {48, 400, false}, {47, 400, false}, {600, 0, false}};
  for (const auto& c : cases) {
    modules::haulvane::StubPage page("Settings", "This module's own settings.");
    EXPECT_EQ(page.Title()->FontSize(), 15);
    EXPECT_EQ(page.Message()->FontSize(), 12.5f);
    tirsane::UiElement::Place(page, Rect::FromXYWH(10, 10, c.width, c.height));
    page.Layout();
    if (c.placed) {
      EXPECT_EQ(page.Title()->Bounds().Left, 34) << c.width;
      EXPECT_EQ(page.Title()->Bounds().Top, 34) << c.width;
      EXPECT_EQ(page.Message()->Bounds().Top, 62) << c.width;
      EXPECT_EQ(page.Message()->Bounds().Width(), c.width - 48) << c.width;
    } else {
      // Lines that are not placed keep empty bounds at 0, not at the page's own offset of 10.
      EXPECT_EQ(page.Title()->Bounds().Left, 0) << c.width;
      EXPECT_EQ(page.Message()->Bounds().Width(), 0) << c.width;
    }
  }
}

TEST(HaulvaneShellTest, DrawsTheExpandedRail) {
  auto shell = std::make_shared<HaulvaneShell>();
  shell->SetRailExpanded(true);
  shell->ShowPage(std::make_shared<modules::haulvane::StubPage>(
      "Settings",
      "This module's own settings, contributed to the host's settings surface rather than drawn "
      "here."));
  shell->SelectDestination("Settings");
  tirsane::UiScene scene;
  // 1280 is above the 900 limit, so the requested expansion survives the layout.
  RenderOn(scene, shell, 1280, 820, "haulvane-shell.png");
  EXPECT_EQ(shell->Nav()->DisplayMode(), tirsane::NavigationDisplayMode::Expanded);
}

}  // namespace
}  // namespace haulvane_screens_test
