/*
 * Drives a shell and its navigation rail through a recording subclass and checks what can be seen
 * from outside: the order of hooks, the bounds, the display modes and the events. MakeShell places
 * and lays out a three-item shell and then empties the call log, so what a test finds there comes
 * from its own steps. A page given to ShowPage passes through the unmount and mount hooks, a
 * layout and the shown hook, and may be put inside a wrapper with a breadcrumb strip on the way.
 * The closing tests need no placed shell: they build a rail from a description and compare the
 * text forms of the records.
 */
#include "tirsane/shell/ModuleShell.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "tirsane/layout/PageHost.h"
#include "tirsane/scene/ICollapseAware.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/shell/Breadcrumb.h"
#include "tirsane/shell/BreadcrumbStrip.h"
#include "tirsane/shell/BreadcrumbTrail.h"
#include "tirsane/shell/NavigationView.h"
#include "tirsane/shell/ShellDescription.h"
#include "tirsane/theme/ThemeScope.h"

namespace tirsane {
namespace {

using gfx::Rect;

// Items are added in caption order, so a caption's position in the list is the index the tests
// later click or select. The rail is neither placed nor laid out here.
std::shared_ptr<NavigationView> Rail(std::vector<std::string> captions) {
  auto rail = std::make_shared<NavigationView>();
  for (auto& caption : captions) {
    auto item = std::make_shared<NavigationItem>();
    item->Text = caption;
    rail->Items().push_back(item);
  }
  return rail;
}

// A shell with a page host beside the rail that records the calls the base makes.
class TestShell : public ModuleShell {
 public:
  // The rail is moved into the base, so the body must reach it through Nav() and not through the
  // parameter. The host comes from its member initializer, which has run by the time the body adds
  // it in the column to the right of the rail.
  explicit TestShell(std::shared_ptr<NavigationView> rail, std::optional<float> forcedBelow = std::nullopt)
      : ModuleShell(std::move(rail)), forcedBelow_(forcedBelow) {
    Add(Nav(), 0, 0);
    Add(host, 0, 1);
  }

  std::shared_ptr<PageHost> host = std::make_shared<PageHost>();
  // Hook names in the order they ran. The overrides append before they do their work, so the log
  // shows the order of entry.
  std::vector<std::string> calls;

  using ModuleShell::SetActionRowIndex;
  using ModuleShell::SetLeadActions;

  // An empty value means the rail is not forced compact at any width the tests use; a number is
  // the shell width below which it is.
  std::optional<float> RailForcedCompactBelow() const override { return forcedBelow_; }
  void Layout() override {
    calls.push_back("layout");
    // The base layout has to run as well, or the rail and the page would get no bounds to check.
    ModuleShell::Layout();
  }

 protected:
  void MountPage(const std::shared_ptr<UiElement>& e) override {
    calls.push_back("mount");
    host->SetContent(e);
  }
  // The host holds one content element, so clearing it is enough and the argument is not needed.
  void UnmountPage(const std::shared_ptr<UiElement>&) override {
    calls.push_back("unmount");
    host->SetContent(nullptr);
  }
  void OnPageShown(const std::shared_ptr<UiElement>&) override { calls.push_back("shown"); }

 private:
  std::optional<float> forcedBelow_;
};

class CollapsePage : public Panel, public ICollapseAware {
 public:
  // A placed shell has no negative width, so -1 shows that SetCollapseWidth was not called.
  float width = -1;
  void SetCollapseWidth(float w) override { width = w; }
};

// The order matters: placing gives the shell the bounds that Layout divides up, and the log is
// cleared last so that the set-up layout does not appear in a test's first comparison.
std::shared_ptr<TestShell> MakeShell(float width = 1000, std::optional<float> forcedBelow = std::nullopt) {
  auto shell = std::make_shared<TestShell>(Rail({"Overview", "Runs", "Settings"}), forcedBelow);
  UiElement::Place(*shell, Rect::FromXYWH(0, 0, width, 600));
  shell->Layout();
  shell->calls.clear();
  return shell;
}

TEST(ModuleShell, ShowPageOrderAndRepeat) {
  auto shell = MakeShell();
  auto first = std::make_shared<Panel>();
  auto second = std::make_shared<Panel>();
  shell->ShowPage(first);
  // No "unmount" comes first, because nothing was hosted yet. The layout runs before the shown
  // hook, so the page already has its bounds when OnPageShown is called.
  EXPECT_EQ(shell->calls, (std::vector<std::string>{"mount", "layout", "shown"}));
  EXPECT_EQ(shell->HostedElement(), first) << "no trail: the page itself is hosted";
  // The expanded rail takes 220 of the 1000, which leaves 780 for the page.
  EXPECT_EQ(first->Bounds(), Rect::FromLTRB(220, 0, 1000, 600));

  shell->calls.clear();
  shell->ShowPage(second);
  EXPECT_EQ(shell->calls, (std::vector<std::string>{"unmount", "mount", "layout", "shown"}));
  EXPECT_EQ(shell->CurrentPage(), second);

  shell->calls.clear();
  shell->ShowPage(second);
  EXPECT_TRUE(shell->calls.empty()) << "the page already shown: nothing";

  EXPECT_THROW(shell->ShowPage(nullptr), base::ArgumentNullException);
}

TEST(ModuleShell, BreadcrumbWrapping) {
  testing::ThemeScope theme;
  auto shell = MakeShell();
  auto page = std::make_shared<Panel>();
  auto inner = std::make_shared<Panel>();
  page->AddChild(inner);
  auto trail = std::make_shared<BreadcrumbTrail>();
  trail->Show({"Runs", "Run 42"});
  // The trail hangs on a child and not on the page itself, so the shell has to look below the page
  // to find it.
  BreadcrumbTrail::Attach(inner, trail);

  shell->ShowPage(page);
  auto strip = shell->Breadcrumbs();
  ASSERT_NE(strip, nullptr);
  EXPECT_NE(shell->HostedElement(), page);
  EXPECT_EQ(page->Parent(), shell->HostedElement().get());
  EXPECT_EQ(strip->Bounds(), Rect::FromLTRB(220, 0, 1000, 34));
  // The strip is 34 high and the row spacing is 8, so the page starts at 34 + 8 = 42.
  EXPECT_EQ(page->Bounds(), Rect::FromLTRB(220, 42, 1000, 600)) << "the wrapper keeps its row spacing of 8";

  // An emptied trail folds the strip's row away.
  trail->Show({});
  // The folded row has height 0 but its spacing remains, hence 8 and not 0. No Layout call stands
  // between Show and this check: changing the trail must move the page by itself.
  EXPECT_EQ(page->Bounds().Top, 8);
  trail->Show({"Runs"});
  EXPECT_EQ(page->Bounds().Top, 42);

  // Switching to a page without a trail detaches the strip and hosts the page directly.
  auto plain = std::make_shared<Panel>();
  shell->ShowPage(plain);
  EXPECT_EQ(shell->Breadcrumbs(), nullptr);
  EXPECT_EQ(shell->HostedElement(), plain);
  EXPECT_EQ(page->Parent(), nullptr) << "the page was taken out of the wrapper";
  trail->Show({"Runs", "Run 43"});
  EXPECT_EQ(strip->Crumbs()->Items(), (std::vector<std::string>{"Runs"}))
      << "the old strip no longer follows";

  // Shown again, the page gets a fresh strip over the same trail.
  shell->ShowPage(page);
  ASSERT_NE(shell->Breadcrumbs(), nullptr);
  EXPECT_NE(shell->Breadcrumbs(), strip);
  // The new strip shows the trail as it is now, including the change made while the page was away.
  EXPECT_EQ(shell->Breadcrumbs()->Crumbs()->Items(), (std::vector<std::string>{"Runs", "Run 43"}));
}

// The threshold is 900, so 800 forces the rail compact and 1000 releases it. The cases check that
// forcing does not overwrite the user's own choice: a collapse made at 800 still holds at 1000,
// while an expand made at 800 has no visible effect until the shell is wide again.
TEST(ModuleShell, ForcedCompactRail) {
  struct Step {
    float width;
    // Empty means the user does nothing in this step, which differs from false, a deliberate
    // collapse.
    std::optional<bool> setExpanded;
    NavigationDisplayMode expected;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
  };
  const auto E = NavigationDisplayMode::Expanded;
  const auto C = NavigationDisplayMode::Compact;
  const Case cases[] = {
      {"narrow forces compact, wide restores", {{800, {}, C}, {1000, {}, E}}},
      {"collapsed by the user stays compact", {{800, {}, C}, {800, false, C}, {1000, {}, C}}},
      {"collapsed while wide stays compact", {{1000, false, C}, {800, {}, C}, {1000, {}, C}}},
      {"expanded by the user while narrow is forced again", {{800, {}, C}, {800, true, C}, {1000, {}, E}}},
  };
  for (const auto& c : cases) {
    // A new shell for each case, because the user's choice carries over from step to step.
    auto shell = MakeShell(1000, 900);
    for (const auto& s : c.steps) {
      UiElement::Place(*shell, Rect::FromXYWH(0, 0, s.width, 600));
      // This tests whether a value is present, not what it is, so a step holding false still
      // reaches SetRailExpanded.
      if (s.setExpanded) shell->SetRailExpanded(*s.setExpanded);
      shell->Layout();
      EXPECT_EQ(shell->Nav()->DisplayMode(), s.expected) << c.what << " at " << s.width;
      EXPECT_EQ(shell->Nav()->Bounds().Width(), s.expected == E ? 220 : 48) << c.what << " at " << s.width;
    }
  }
  auto unforced = MakeShell(300);
  EXPECT_FALSE(unforced->RailForcedCompact());
  EXPECT_EQ(unforced->Nav()->DisplayMode(), E);
}

TEST(ModuleShell, RailColumnFollowsTheModeAtOnce) {
  auto shell = MakeShell();
  shell->Nav()->SetDisplayMode(NavigationDisplayMode::Compact);
  // Read without a Layout call on purpose: the mode change itself must resize the rail's column.
  // The new compact width below is checked after an explicit layout.
  EXPECT_EQ(shell->Nav()->Bounds().Width(), 48);
  shell->Nav()->SetCompactWidth(60);
  shell->Layout();
  EXPECT_EQ(shell->Nav()->Bounds().Width(), 60);
}

TEST(ModuleShell, CollapseAwarePageGetsTheShellWidth) {
  auto shell = MakeShell(777);
  auto page = std::make_shared<CollapsePage>();
  shell->ShowPage(page);
  // The page is told the width of the whole shell, not the 777 - 220 = 557 left beside the rail.
  EXPECT_EQ(page->width, 777);
}

TEST(ModuleShell, LeadActionsAndActionRow) {
  auto shell = std::make_shared<TestShell>(Rail({"New", "Import", "Pipelines", "Runs", "Help"}));
  // Lead actions are matched to rail items by position, so items 0 and 1 become actions and item 4
  // the action row. That leaves 2 and 3 as destinations.
  shell->SetLeadActions({"new", "import"});
  shell->SetActionRowIndex(4);
  std::vector<std::string> actions;
  int actionRow = 0;
  // The subscriptions are held in named variables so they last for the whole test. They are
  // declared after the list and the counter they refer to, and so are destroyed before them.
  auto s1 = shell->RailAction().SubscribeScoped([&](const std::string& n) { actions.push_back(n); });
  auto s2 = shell->ActionRowInvoked().SubscribeScoped([&] { ++actionRow; });
  auto& rail = *shell->Nav();

  rail.ItemClicked(2);
  EXPECT_EQ(shell->SelectedDestination(), std::optional<std::string>("Pipelines"));
  rail.ItemClicked(1);
  // The event carries the action's name "import", not the caption "Import".
  EXPECT_EQ(actions, std::vector<std::string>{"import"});
  EXPECT_EQ(rail.SelectedIndex(), 2) << "the previous destination stays selected";
  rail.ItemClicked(4);
  EXPECT_EQ(actionRow, 1);
  EXPECT_EQ(rail.SelectedIndex(), 2);
  rail.ItemClicked(3);
  EXPECT_EQ(shell->SelectedDestination(), std::optional<std::string>("Runs"));

  EXPECT_FALSE(shell->SelectDestination("runs")) << "captions match exactly";
  EXPECT_EQ(rail.SelectedIndex(), 3);
  EXPECT_TRUE(shell->SelectDestination("Pipelines"));
  EXPECT_EQ(rail.SelectedIndex(), 2);
}

TEST(ModuleShell, RailFromDocument) {
  EXPECT_THROW(ModuleShell::RailFromDocument(nullptr, NavigationDisplayMode::Expanded, false),
               base::ArgumentNullException);

  auto description = std::make_shared<ShellDescription>(
      "Data Factory",
      std::vector<ShellRailEntry>{{"pipelines", "  ChevronRight ", "Pipelines", "pipelines", "Author"},
                                  {"runs", "no-such-icon", "Runs", "runs", "Monitor"}},
      std::vector<ShellRailEntry>{{"settings", "Settings", "Settings", "settings", ""}},
      std::vector<std::string>{});
  // Here the second member is the caption and the third the icon name, unlike the rail entries
  // above, where the icon name comes before the caption.
  description->Lead = {{"new", "New pipeline", "Add"}};

  auto rail = ModuleShell::RailFromDocument(description, NavigationDisplayMode::Compact, true);
  EXPECT_EQ(rail->DisplayMode(), NavigationDisplayMode::Compact);
  EXPECT_TRUE(rail->ShowModeToggle());
  // One lead action, two sections and one bottom entry, in that order, make four items; the last
  // one is counted as pinned below.
  ASSERT_EQ(rail->Items().size(), 4u);
  EXPECT_EQ(rail->Items()[0]->Text, "New pipeline");
  EXPECT_EQ(rail->Items()[0]->Group, "");
  EXPECT_EQ(rail->Items()[1]->Glyph, IconGlyph::ChevronRight) << "the name is trimmed";
  EXPECT_EQ(rail->Items()[1]->Group, "Author");
  EXPECT_EQ(rail->Items()[2]->Glyph, IconGlyph::None) << "an unknown name gives no icon";
  EXPECT_EQ(rail->Items()[3]->Glyph, IconGlyph::Settings);
  EXPECT_EQ(rail->BottomItemCount(), 1);
}

TEST(ShellDescription, RecordForms) {
  ShellRailEntry entry{"runs", "Play", "Runs", "runs", "Monitor"};
  EXPECT_EQ(entry.ToString(),
            "ShellRailEntry { Key = runs, Glyph = Play, Text = Runs, Nav = runs, Group = Monitor }");
  EXPECT_EQ(entry, (ShellRailEntry{"runs", "Play", "Runs", "runs", "Monitor"}));

  ShellDescription d("Title", {entry}, {}, {"v1"});
  EXPECT_TRUE(d.Contexts.empty());
  EXPECT_FALSE(d.Default.has_value());
  d.Contexts.Set("Editing", {entry});
  // The second Set replaces the entries but keeps the first spelling of the name, which is why the
  // text below prints "Editing = []".
  d.Contexts.Set("EDITING", {});
  EXPECT_EQ(d.Contexts.size(), 1u) << "context names match ignoring case";
  ASSERT_NE(d.Contexts.Find("editing"), nullptr);
  EXPECT_TRUE(d.Contexts.Find("editing")->empty());
  EXPECT_EQ(
      d.ToString(),
      "ShellDescription { Title = Title, Sections = [ShellRailEntry { Key = runs, Glyph = Play, Text = Runs, "
      "Nav = runs, Group = Monitor }], Bottom = [], Footer = [v1], Contexts = [Editing = []], Badges = [], "
      "Actions = [], Lead = [], Default =  }");
}

}  // namespace
}  // namespace tirsane
