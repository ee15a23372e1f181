/*
 * Builds host shells around fake modules and checks construction rules, switching between pages,
 * and layout. The constructor refuses module lists it can't serve; after that Show, the rail's
 * selection and a module's own navigation all end in the same places: the mounted page, the
 * selected rail row and the footer text. Rows follow module order with Settings last, so a row
 * index and a module index agree. Geometry is checked after LayOut has given the shell its bounds.
 */
#include "host/shell/HaulvaneHostShell.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "host/composition/CompositionFakes.h"
#include "tirsane/controls/AppBar.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/StatusBar.h"
#include "tirsane/layout/PageHost.h"
#include "tirsane/shell/NavigationView.h"

namespace host {
namespace {

using host_tests::FakeModule;
using host_tests::FakeShell;
using tirsane::gfx::Rect;

using ModuleList = std::vector<std::shared_ptr<IHostedModule>>;

// Makes a module with an empty loader whose shell has one destination per caption. With no
// captions the shell has no destination, which changes the footer text.
std::shared_ptr<FakeModule> Module(const std::string& key, std::vector<std::string> captions = {}) {
  return std::make_shared<FakeModule>(key, FakeModule::Loader{},
                                      std::make_shared<FakeShell>(std::move(captions)));
}

std::shared_ptr<tirsane::UiElement> SettingsPage() {
  return std::make_shared<tirsane::Label>();
}

// Bounds have to be set before Layout, which divides them among the bars, rail and page.
void LayOut(HaulvaneHostShell& shell, float width = 1280, float height = 820) {
  shell.SetBounds(Rect::FromLTRB(0, 0, width, height));
  shell.Layout();
}

TEST(HaulvaneHostShellTest, RefusesHostsThatCannotWork) {
  struct Case {
    const char* name;
    ModuleList modules;
    std::optional<std::string> initialKey;
    bool withSettings;
    std::string parameter;
    std::string message;
  };
  // In the list a, b, b, a the repeat of "b" is met first when reading along, yet the error must
  // name "a", because the key that appears earliest wins. "Home" fails against "home" since keys
  // are compared with case.
  std::vector<Case> cases = {
      {"no modules", {}, std::nullopt, true, "modules", "A host with no modules is an empty window."},
      {"shared key",
       {Module("home"), Module("chat"), Module("chat")},
       std::nullopt,
       true,
       "modules",
       "Two modules share the key 'chat'."},
      {"several shared keys name the first to appear",
       {Module("a"), Module("b"), Module("b"), Module("a")},
       std::nullopt,
       true,
       "modules",
       "Two modules share the key 'a'."},
      {"settings key beside the Settings row",
       {Module("home"), Module("settings")},
       std::nullopt,
       true,
       "modules",
       "A module takes the key 'settings', which is the host's Settings row."},
      {"unknown initial key",
       {Module("home"), Module("chat")},
       "Home",
       false,
       "initialKey",
       "No module 'Home' to open on; hosted: home, chat."},
  };
  for (auto& c : cases) {
    try {
      // A null settings page means the host has no Settings row; the last case uses this, and the
      // clash with the key "settings" needs a page to arise.
      HaulvaneHostShell shell(c.modules, c.initialKey, c.withSettings ? SettingsPage() : nullptr);
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const base::ArgumentException& e) {
      EXPECT_EQ(e.ParamName(), c.parameter) << c.name;
      // The exception adds the parameter to the text, so the first case reads "A host with no
      // modules is an empty window. (Parameter 'modules')".
      EXPECT_EQ(e.Message(), c.message + " (Parameter '" + c.parameter + "')") << c.name;
    }
  }
}

TEST(HaulvaneHostShellTest, KeysDifferingInCaseAndASettingsKeyWithoutSettingsAreAccepted) {
  HaulvaneHostShell cased({Module("chat"), Module("Chat")});
  EXPECT_EQ(cased.IndexOf("Chat"), 1);

  // Without a settings page the key "settings" is free, so it names an ordinary module: two rows,
  // none pinned, and Show opens that module rather than the host's page.
  HaulvaneHostShell noSettings({Module("home"), Module("settings")});
  EXPECT_EQ(noSettings.Rail()->Items().size(), 2u);
  EXPECT_EQ(noSettings.Rail()->BottomItemCount(), 0);
  EXPECT_TRUE(noSettings.Show("settings"));
  EXPECT_EQ(noSettings.CurrentModule()->Key(), "settings");
  EXPECT_FALSE(noSettings.SettingsShown());
}

TEST(HaulvaneHostShellTest, TheRailHasAModuleRowEachAndSettingsPinnedAtTheBottom) {
  HaulvaneHostShell shell({Module("home"), Module("monitor")}, std::nullopt, SettingsPage());
  const auto& rail = *shell.Rail();
  EXPECT_EQ(rail.DisplayMode(), tirsane::NavigationDisplayMode::Compact);
  // Two module rows at 0 and 1, then Settings at 2.
  ASSERT_EQ(rail.Items().size(), 3u);
  EXPECT_EQ(rail.Items()[0]->Text, "home label");
  EXPECT_EQ(rail.Items()[0]->Glyph, tirsane::IconGlyph::Apps);
  EXPECT_EQ(rail.Items()[2]->Text, "Settings");
  EXPECT_EQ(rail.Items()[2]->Glyph, tirsane::IconGlyph::Settings);
  EXPECT_EQ(rail.BottomItemCount(), 1);
  EXPECT_EQ(shell.AppBar()->InstallName(), "Quarnix");
  // With no initial key the host opens on the first module.
  EXPECT_EQ(shell.CurrentModule()->Key(), "home");
  EXPECT_EQ(rail.SelectedIndex(), 0);

  // Module shells keep their own rails expanded, without the mode toggle.
  for (const auto& module : shell.Modules()) {
    EXPECT_TRUE(module->Shell()->RailExpanded());
    EXPECT_FALSE(module->Shell()->Nav()->ShowModeToggle());
  }
}

TEST(HaulvaneHostShellTest, ShowSwitchesBetweenModulesAndSettings) {
  auto home = Module("home", {"Get started"});
  auto monitor = Module("monitor", {"Faults", "Overview"});
  auto settings = SettingsPage();
  // Opening on "monitor" must select row 1 rather than the default row 0.
  HaulvaneHostShell shell({home, monitor}, "monitor", settings, "Acme Haulage");
  LayOut(shell);
  EXPECT_EQ(shell.AppBar()->InstallName(), "Acme Haulage");
  EXPECT_EQ(shell.Pages()->Content(), monitor->Shell());
  EXPECT_EQ(shell.Rail()->SelectedIndex(), 1);
  // The footer joins the module's label and its selected destination, here the first caption.
  EXPECT_EQ(shell.StatusBar()->Text(), "monitor label \u00b7 Faults");

  // Unknown keys change nothing.
  EXPECT_FALSE(shell.Show("Monitor"));
  EXPECT_EQ(shell.Pages()->Content(), monitor->Shell());

  // A destination chosen inside the module's shell reaches the footer.
  monitor->Shell()->Nav()->SetSelectedIndex(1);
  // Updated without a call to Show or Layout, so the host must be listening to the mounted
  // module's navigation.
  EXPECT_EQ(shell.StatusBar()->Text(), "monitor label \u00b7 Overview");

  // The Settings row twice: one mount, the footer stays.
  EXPECT_TRUE(shell.Show("settings"));
  EXPECT_EQ(shell.Pages()->Content(), settings);
  EXPECT_EQ(shell.Rail()->SelectedIndex(), 2);
  EXPECT_EQ(shell.StatusBar()->Text(), "Settings");
  // A marker text: mounting Settings again would overwrite it with "Settings", so its survival
  // shows that both the row event and Show did nothing.
  shell.StatusBar()->SetText("untouched");
  shell.OnRailSelectionChanged(2);
  EXPECT_TRUE(shell.Show("settings"));
  shell.Layout();
  EXPECT_EQ(shell.StatusBar()->Text(), "untouched");
  EXPECT_TRUE(shell.SettingsShown());

  // Back to the module shown before: mounted again, its label and destination in the footer.
  EXPECT_TRUE(shell.Show("monitor"));
  EXPECT_EQ(shell.Pages()->Content(), monitor->Shell());
  EXPECT_FALSE(shell.SettingsShown());
  // The module kept its second destination while Settings was shown; coming back doesn't reset it
  // to "Faults".
  EXPECT_EQ(shell.StatusBar()->Text(), "monitor label \u00b7 Overview");

  // The host rail's own selection drives the page; an index outside the rows is ignored.
  shell.Rail()->SetSelectedIndex(0);
  EXPECT_EQ(shell.Pages()->Content(), home->Shell());
  EXPECT_EQ(shell.StatusBar()->Text(), "home label \u00b7 Get started");
  // The valid rows are 0 to 2, so −1 and 7 fall outside on either side.
  shell.OnRailSelectionChanged(-1);
  shell.OnRailSelectionChanged(7);
  EXPECT_EQ(shell.CurrentModule(), home);
}

TEST(HaulvaneHostShellTest, AModuleWithoutDestinationShowsItsLabelAlone) {
  HaulvaneHostShell shell({Module("home")});
  LayOut(shell);
  // No destination means no separator either, not a label followed by an empty part.
  EXPECT_EQ(shell.StatusBar()->Text(), "home label");
}

TEST(HaulvaneHostShellTest, LayoutPlacesTheChromeAroundThePage) {
  auto home = Module("home", {"Get started"});
  HaulvaneHostShell shell({home}, std::nullopt, SettingsPage());
  shell.SetStatusTooltip("Offline: no install.");
  LayOut(shell);
  // Read from the rail instead of written as a number, so a change of rail width doesn't break the
  // positions below.
  float rail = shell.Rail()->PreferredWidth();
  EXPECT_EQ(shell.AppBar()->Bounds(), Rect::FromLTRB(0, 0, 1280, 40));
  // A closed notice bar takes no height, so the rail begins directly under the 40-high app bar.
  EXPECT_EQ(shell.NoticeBar()->Bounds().Height(), 0);
  EXPECT_EQ(shell.Rail()->Bounds(), Rect::FromLTRB(0, 40, rail, 786));
  // The page starts one unit right of the rail, leaving a gap between them. The footer takes the
  // last 34 units, from 786 to 820.
  EXPECT_EQ(shell.Pages()->Bounds(), Rect::FromLTRB(rail + 1, 40, 1280, 786));
  EXPECT_EQ(shell.StatusBar()->Bounds(), Rect::FromLTRB(0, 786, 1280, 820));
  EXPECT_EQ(shell.StatusBar()->Tooltip(), "Offline: no install.");
  EXPECT_EQ(home->Shell()->Bounds(), shell.Pages()->Bounds());

  // A long notice wraps and takes its measured height; clearing it gives the room back.
  shell.ShowNotice(EnvironmentNotice{"Can't reach acme.quarnix.com",
                                     std::string(40, 'x') +
                                         " The 'stg2' environment isn't answering, so nothing "
                                         "here can load or save. Check your connection. " +
                                         std::string(300, 'y')});
  EXPECT_TRUE(shell.NoticeBar()->IsOpen());
  float noticeHeight = shell.NoticeBar()->MeasuredHeight(1280);
  // At a width of 100000 the text needs fewer lines, so a greater height at 1280 proves that it
  // wraps.
  EXPECT_GT(noticeHeight, shell.NoticeBar()->MeasuredHeight(100000));
  // LayOut isn't called again here, so ShowNotice itself must bring the bounds up to date. A
  // notice 60 high, for example, would push the top of the rail from 40 to 100.
  EXPECT_EQ(shell.NoticeBar()->Bounds(), Rect::FromLTRB(0, 40, 1280, 40 + noticeHeight));
  EXPECT_EQ(shell.Rail()->Bounds().Top, 40 + noticeHeight);
  EXPECT_EQ(shell.NoticeBar()->Title(), "Can't reach acme.quarnix.com");

  // An empty notice closes the bar and clears its title, so no old text remains behind.
  shell.ShowNotice(std::nullopt);
  EXPECT_FALSE(shell.NoticeBar()->IsOpen());
  EXPECT_EQ(shell.NoticeBar()->Title(), "");
  EXPECT_EQ(shell.Rail()->Bounds().Top, 40);
}

}  // namespace
}  // namespace host
