/*
 * Drives the app bar through a harness that gives it frames, clicks and pixels, and checks its
 * environment picker, its theme switching, its layout at shrinking widths and its account menu.
 * Choosing an environment does more than change the picker: the bar builds a theme for that kind
 * and makes it the current one, so many checks read Theme::Current() instead of the bar. That
 * theme is shared by the whole process, including other threads. Positions and pixels are read
 * after a frame, since the tests change the bar first and let the frame bring it up to date.
 */
#include <gtest/gtest.h>

#include <thread>
#include <utility>
#include <vector>

#include "ControlHarness.h"
#include "base/Exceptions.h"
#include "tirsane/animation/Animation.h"
#include "tirsane/controls/AppBar.h"
#include "tirsane/controls/detail/ControlVisuals.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {
namespace {

using gfx::Rect;
using testing::Centre;
using testing::ControlHarness;

// Order matters: the tests refer to these by index, and the first is the fallback for an unknown
// name.
const std::vector<AppEnvironment> kEnvironments = {
    {"Live", EnvironmentKind::Production},
    {"Rehearsal", EnvironmentKind::Staging},
    {"Sandbox", EnvironmentKind::Development},
};

// Each case compares ThemeFor with a freshly built plain theme of the same lightness, so the
// expected colours follow the theme's own tables and only the text on the accent is spelled out.
TEST(AppBar, TheEnvironmentRecoloursTheAccentOfTheWholeToolkit) {
  struct Case {
    const char* name;
    bool light;
    EnvironmentKind kind;
    std::optional<gfx::Color> accent;  // none: the plain theme's
    gfx::Color textOnAccent;
    const char* badge;
  };
  auto dark = ThemeData::Dark();
  auto light = ThemeData::Light();
  const Case cases[] = {
      {"production keeps the plain dark theme", false, EnvironmentKind::Production, std::nullopt, 0xFFFFFFFF,
       ""},
      {"staging is amber with dark text", false, EnvironmentKind::Staging, dark->Colors.StatusNew, 0xFF1A1C1F,
       "Staging \u00B7 test data"},
      {"development is purple with white text", false, EnvironmentKind::Development,
       dark->Colors.StatusMismatch, 0xFFFFFFFF, "Development \u00B7 test data"},
      {"light staging uses the light amber", true, EnvironmentKind::Staging, light->Colors.StatusNew,
       0xFF1A1C1F, "Staging \u00B7 test data"},
  };
  for (const Case& c : cases) {
    auto theme = AppBar::ThemeFor(c.light, c.kind);
    auto plain = c.light ? ThemeData::Light() : ThemeData::Dark();
    EXPECT_EQ(theme->IsLight, c.light) << c.name;
    EXPECT_EQ(theme->Colors.Accent, c.accent.value_or(plain->Colors.Accent)) << c.name;
    EXPECT_EQ(theme->Colors.TextOnAccent, c.textOnAccent) << c.name;
    EXPECT_EQ(AppBar::BadgeText(c.kind), c.badge) << c.name;
    if (c.accent) {
      // The other accent shades derive from the environment colour: the selection is the same
      // colour at alpha 97 of 255, hover moves 12% towards the theme's text colour, and pressed
      // moves 20% towards black, so a channel of 200 becomes 160.
      gfx::Color e = *c.accent;
      EXPECT_EQ(theme->Colors.Selection, e.WithAlpha(97)) << c.name;
      EXPECT_EQ(theme->Colors.AccentHover, Animation::Lerp(e, plain->Colors.Text, 0.12f)) << c.name;
      EXPECT_EQ(theme->Colors.AccentPressed, Animation::Lerp(e, 0xFF000000, 0.2f)) << c.name;
    } else {
      // With no environment accent the whole colour table must match, which also catches a change
      // to a colour not named above.
      EXPECT_EQ(theme->Colors, plain->Colors) << c.name;
    }
  }
  EXPECT_THROW(AppBar::EnvironmentColor(EnvironmentKind::Staging, nullptr), base::ArgumentException);
}

TEST(AppBar, ShowsEnvironmentsWithoutRaisingAndPickingRaisesOnce) {
  ControlHarness h(1000, 400);
  auto bar = h.Add<AppBar>(Rect::FromXYWH(0, 0, 1000, 48));
  std::vector<AppEnvironment> changed;
  bar->EnvironmentChanged.Subscribe([&](const AppEnvironment& e) { changed.push_back(e); });

  // An empty list is a valid state: no environment, nothing selected, no badge and the plain dark
  // colours.
  bar->ShowEnvironments({}, std::nullopt);
  EXPECT_FALSE(bar->Environment().has_value());
  EXPECT_EQ(bar->EnvironmentPicker()->SelectedIndex(), -1);
  EXPECT_FALSE(bar->EnvironmentBadge()->IsVisible());
  EXPECT_EQ(Theme::Current()->Colors, ThemeData::Dark()->Colors);

  bar->ShowEnvironments(kEnvironments, std::string("Sandbox"));
  EXPECT_EQ(bar->Environment(), kEnvironments[2]);
  EXPECT_EQ(bar->EnvironmentPicker()->SelectedIndex(), 2);
  EXPECT_EQ(Theme::Current()->Colors.Accent, Theme::Current()->Colors.StatusMismatch);
  bar->ShowEnvironment(std::string("Nowhere"));
  EXPECT_EQ(bar->Environment(), kEnvironments[0]) << "an unknown name shows the first environment";
  EXPECT_TRUE(changed.empty()) << "showing never raises";

  // Setting the index on the picker counts as a pick, unlike the ShowEnvironment calls above, so
  // this is the first change listeners hear of.
  bar->EnvironmentPicker()->SetSelectedIndex(1);
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0], kEnvironments[1]);
  EXPECT_EQ(changed[0].ToString(), "AppEnvironment { Name = Rehearsal, Kind = Staging }");
  EXPECT_TRUE(bar->EnvironmentBadge()->IsVisible());
  EXPECT_EQ(Theme::Current()->Colors.Accent, Theme::Current()->Colors.StatusNew);

  h.Frame();
  EXPECT_EQ(h.Pixel(500, 1), Theme::Current()->Colors.StatusNew) << "the stripe along the top";
}

TEST(AppBar, NarrowingGivesUpRoomInOrder) {
  // Sweep the width down: the right side gives up room in order and never takes it back; the left side
  // drops the badge before the label (a compact account button may hand the label room back), and the
  // picker only shrinks once both are gone.
  ControlHarness h(1000, 200);
  auto bar = h.Add<AppBar>(Rect::FromXYWH(0, 0, 1000, 48));
  bar->SetInstallName("Harbour Haulage Ltd");
  bar->SetUserName("Dana Whitfield");
  bar->ShowEnvironments(kEnvironments, std::string("Rehearsal"));
  // Each field holds the width at which its part was first lost. 0 means not lost yet, which
  // cannot clash with a real width because the sweep stops at 120.
  struct Lost {
    float compact = 0, themeButton = 0, badge = 0, label = 0;
  } lost;
  for (float width = 1000; width >= 120; width -= 2) {
    bar->SetBounds(Rect::FromXYWH(0, 0, width, 48));
    h.Frame();
    // Records only the first loss. For monotonic parts it also fails if a part that was lost shows
    // up again at a smaller width; the badge and label pass false because they may return.
    auto note = [&](float& at, bool gone, bool monotonic = true) {
      if (gone && at == 0) at = width;
      EXPECT_TRUE(!monotonic || at == 0 || gone) << "regained at " << width;
    };
    note(lost.compact, bar->Account()->Compact());
    note(lost.themeButton, !bar->ThemeButton()->IsVisible());
    note(lost.badge, !bar->EnvironmentBadge()->IsVisible(), false);
    note(lost.label, !bar->InstallLabel()->IsVisible(), false);
    // The account button keeps its 8 px margin on the right at each width, even after it turns
    // compact.
    EXPECT_EQ(bar->Account()->Bounds().Right, width - 8);
    if (bar->EnvironmentPicker()->Bounds().Width() < bar->EnvironmentPicker()->PreferredWidth()) {
      EXPECT_FALSE(bar->InstallLabel()->IsVisible()) << width;
      EXPECT_FALSE(bar->EnvironmentBadge()->IsVisible()) << width;
    }
  }
  // The sweep runs downward, so a larger recorded width means an earlier loss. The checks against
  // 0 below are needed as well: a part that was never lost would hold 0 and pass these
  // comparisons.
  EXPECT_GT(lost.compact, lost.themeButton) << "compact first, then the theme button";
  EXPECT_GT(lost.badge, lost.label) << "the badge goes before the label";
  EXPECT_GT(lost.themeButton, 0);
  EXPECT_GT(lost.label, 0);
}

TEST(AppBar, ThePickerIsWideEnoughForItsCaptionAndNames) {
  // The closed box keeps 10 px before its text and 26 px for the chevron; at 12.5 px "Environment"
  // needs more than the old fixed 96 px and was cut to "Environme".
  struct Case {
    const char* name;
    std::vector<AppEnvironment> environments;
    const char* widest;  // the text the picker must show whole
    bool capped;         // a name too long for the bar's limit is cut instead
  };
  const Case cases[] = {
      {"no environment: the placeholder", {}, "Environment", false},
      {"short names keep the placeholder's width", kEnvironments, "Environment", false},
      {"a long name widens the picker",
       {{"Pre-production acceptance", EnvironmentKind::Staging}},
       "Pre-production acceptance",
       false},
      {"a very long name is held to the limit",
       {{"Customer acceptance for the northern depots, second round", EnvironmentKind::Staging}},
       "",
       true},
  };
  for (const Case& c : cases) {
    ControlHarness h(1200, 200);
    auto bar = h.Add<AppBar>(Rect::FromXYWH(0, 0, 1200, 48));
    bar->SetInstallName("Harbour Haulage Ltd");
    bar->SetUserName("Dana Whitfield");
    bar->ShowEnvironments(c.environments, std::nullopt);
    h.Frame();
    const Rect picker = bar->EnvironmentPicker()->Bounds();
    EXPECT_TRUE(bar->InstallLabel()->IsVisible()) << c.name;
    // The label has to end before the picker begins, so a wider picker may not simply cover it.
    EXPECT_LE(bar->InstallLabel()->Bounds().Right, picker.Left) << c.name;
    // For the capped name only the limit of 200 is checked, as its text is meant to be cut.
    if (c.capped) {
      EXPECT_EQ(picker.Width(), 200) << c.name;
      continue;
    }
    const gfx::Font font = Theme::Current()->Typography.Font(12.5f);
    // 36 is the 10 px before the text plus the 26 px for the chevron; what remains must hold the
    // widest text at the picker's font size.
    EXPECT_GE(picker.Width() - 36, detail::TextWidth(c.widest, font)) << c.name;
    EXPECT_EQ(picker.Width(), bar->EnvironmentPicker()->PreferredWidth()) << c.name;
    if (c.environments.empty() || c.environments == kEnvironments) {
      EXPECT_LE(picker.Width(), 120) << c.name << ": no wider than the caption needs";
    }
  }
}

TEST(AppBar, TheAccountMenuAndTheThemeToggle) {
  ControlHarness h(1000, 400);
  auto bar = h.Add<AppBar>(Rect::FromXYWH(0, 0, 1000, 48));
  bar->SetUserName("Dana Whitfield");
  bar->SetUserEmail("dana@example.test");
  bar->SetUserRole("Admin");
  std::vector<bool> themes;
  int signOuts = 0;
  bar->ThemeChanged.Subscribe([&](bool light) { themes.push_back(light); });
  bar->SignOutRequested.Subscribe([&] { ++signOuts; });
  h.Frame();

  // The bar starts dark, so one click must report true, for light, exactly once.
  h.Click(Centre(bar->ThemeButton()->Bounds()));
  EXPECT_EQ(themes, std::vector<bool>{true});
  EXPECT_TRUE(Theme::Current()->IsLight);

  h.Click(Centre(bar->Account()->Bounds()));
  EXPECT_TRUE(bar->IsMenuOpen());
  h.Frame();
  ASSERT_EQ(h.scene.Popups().size(), 1u);
  const Rect panel = h.scene.Popups()[0].Element->Bounds();
  // 38 lies inside the 48 px bar, so the panel overlaps its lower 10 px. The menu sits 4 px
  // further in, which gives the 42 below.
  EXPECT_EQ(panel.Top, 38) << "the menu's panel starts 38 px below the bar's top";
  EXPECT_EQ(panel.Right, bar->Account()->Bounds().Right) << "right edges aligned";
  EXPECT_EQ(bar->Menu()->Bounds(),
            Rect::FromXYWH(panel.Left + 4, 42, AccountMenu::Width, AccountMenu::Height));
  EXPECT_EQ(bar->Menu()->NameLabel()->Text(), "Dana Whitfield");
  EXPECT_TRUE(bar->Menu()->RoleBadge()->IsVisible());
  h.Click(Centre(bar->Menu()->SignOut()->Bounds()));
  EXPECT_EQ(signOuts, 1);
  EXPECT_FALSE(bar->IsMenuOpen());
}

// A theme switched on another thread (a second scene, a walk) is followed on the bar's own drawing
// thread at its next frame: the toggle's listeners never run on the switching thread.
TEST(AppBar, AThemeSwitchedElsewhereIsTakenOnTheBarsDrawingThread) {
  ControlHarness h(1000, 400);
  auto bar = h.Add<AppBar>(Rect::FromXYWH(0, 0, 1000, 48));
  // Fixes a dark start whatever theme was current before, and does so ahead of subscribing, so
  // this setup is not counted among the raised events.
  bar->SetIsLight(false);
  bar->ApplyTheme();
  std::vector<std::pair<bool, std::thread::id>> raised;
  bar->ThemeChanged.Subscribe([&](bool light) { raised.emplace_back(light, std::this_thread::get_id()); });
  h.Frame();

  // Joining at once means the switch is complete before the checks, so an empty list shows that
  // the bar waits for its frame and not that the thread was still running.
  std::thread([] { Theme::SetCurrent(ThemeData::Light()); }).join();
  EXPECT_TRUE(raised.empty()) << "followed on the switching thread";
  EXPECT_FALSE(bar->IsLight());
  h.Frame();
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_TRUE(raised[0].first);
  // The frame is run by the test's thread, so the listener must have been called there.
  EXPECT_EQ(raised[0].second, std::this_thread::get_id());
  EXPECT_TRUE(bar->IsLight());
  // A frame with no new switch raises nothing; the bar's own toggle raises once, not again on the frame.
  h.Frame();
  h.Click(Centre(bar->ThemeButton()->Bounds()));
  h.Frame();
  // One event from the followed switch plus one from the click; a third would mean the bar took
  // its own change for a foreign one.
  EXPECT_EQ(raised.size(), 2u);
  EXPECT_FALSE(bar->IsLight());
  // The current theme outlives this bar, so it is left on plain dark.
  Theme::SetCurrent(ThemeData::Dark());
}

}  // namespace
}  // namespace tirsane
