/*
 * Attaches a bar to a freshly built application and checks theme, environment, account menu,
 * notices and dialogs. The fixture shares one profile folder and one settings object between the
 * application and the assertions, so a test can store a value before attaching and read back what
 * the bar writes. App() puts its shell at the root of the shared scene, which the later tests
 * render and drive with pointer events. Attaching also changes the process-wide theme, so the
 * fixture saves and restores it.
 */
#include "host/shell/AppBarWiring.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/Exceptions.h"
#include "base/ServiceCollection.h"
#include "base/ServiceProvider.h"
#include "base/http/HttpClient.h"
#include "host/TestFolder.h"
#include "host/composition/CompositionFakes.h"
#include "host/composition/HaulvaneApp.h"
#include "host/settings/ProfileHostSettings.h"
#include "host/shell/HaulvaneHostShell.h"
#include "host/start/InstallStart.h"
#include "tirsane/controls/AccountMenu.h"
#include "tirsane/controls/AppBar.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"
#include "tirsane/theme/ThemeData.h"

namespace host {
namespace {

using tirsane::EnvironmentKind;

TEST(AppBarWiringTest, KindOfReadsTheEnvironmentName) {
  struct Case {
    const char* name;
    EnvironmentKind kind;
  };
  // Padding and case don't matter for production, but the whole name must match: "production2"
  // falls to Staging. Development goes by how the name starts, so "dev2" counts while the shorter
  // "de" doesn't. Unrecognised and empty names end up as Staging.
  for (const Case& c : {Case{"  Production  ", EnvironmentKind::Production},
                        Case{"prod", EnvironmentKind::Production}, Case{"PROD", EnvironmentKind::Production},
                        Case{"dev2", EnvironmentKind::Development}, Case{"dev", EnvironmentKind::Development},
                        Case{"de", EnvironmentKind::Staging}, Case{"stg2", EnvironmentKind::Staging},
                        Case{"", EnvironmentKind::Staging}, Case{"production2", EnvironmentKind::Staging}})
    EXPECT_EQ(AppBarWiring::KindOf(c.name), c.kind) << '"' << c.name << '"';
}

class AppBarWiringFixture : public ::testing::Test {
 protected:
  // The theme is global to the process; without this, a test that ends on light would leak it into
  // whichever test runs next.
  ~AppBarWiringFixture() override { tirsane::Theme::SetCurrent(theme_); }

  // Built anew on each call but from the same folder_, so calls within one test agree on the data
  // folder.
  HaulvaneAppOptions Options() const { return {folder_ / "profile", false, true}; }

  // Each call makes a new shell, stores it in shell_ and replaces the scene's root with it. The
  // settings store registered here is the fixture's own settings_ object, not a copy, so tests and
  // application see the same values.
  std::shared_ptr<HaulvaneApp> App() {
    base::ServiceCollection services;
    services.AddSingleton<IHostSettingsStore>(settings_);
    auto module = std::make_shared<host_tests::FakeModule>("home");
    shell_ = std::make_shared<HaulvaneHostShell>(std::vector<std::shared_ptr<IHostedModule>>{module});
    scene_->SetRoot(shell_);
    return std::make_shared<HaulvaneApp>(scene_, nullptr, shell_, shell_, Options().DataDir, nullptr, nullptr,
                                         services.BuildServiceProvider());
  }

  // The connection callback returns null whatever it is given; these tests need the flow only as
  // an argument to Attach.
  std::shared_ptr<InstallStart> Start(bool adminEdition) const {
    return std::make_shared<InstallStart>(adminEdition, Options(), std::make_shared<base::http::HttpClient>(),
                                          [](const InstallConnection&) { return nullptr; });
  }

  // Captured while the fixture is constructed, before a test body can attach a bar and change it.
  std::shared_ptr<tirsane::ThemeData> theme_ = tirsane::Theme::Current();
  host_tests::TestFolder folder_;
  // Its initialiser calls Options(), which reads folder_, so folder_ must stay declared above it.
  std::shared_ptr<ProfileHostSettings> settings_ = ProfileHostSettings::For(Options());
  std::shared_ptr<tirsane::UiScene> scene_ = std::make_shared<tirsane::UiScene>();
  std::shared_ptr<HaulvaneHostShell> shell_;
};

TEST_F(AppBarWiringFixture, RefusesAMissingApplicationOrStartFlow) {
  EXPECT_THROW(AppBarWiring::Attach(nullptr, Start(true), Options()), base::ArgumentNullException);
  EXPECT_THROW(AppBarWiring::Attach(App(), nullptr, Options()), base::ArgumentNullException);
}

TEST_F(AppBarWiringFixture, TheThemeFollowsTheProfileExactlyAndTheToggleIsKept) {
  struct Case {
    std::optional<std::string> stored;
    bool light;
  };
  // Just the exact text "light" selects the light theme; "Light" and a missing value both give
  // dark.
  for (const Case& c :
       {Case{"light", true}, Case{"Light", false}, Case{"dark", false}, Case{std::nullopt, false}}) {
    // Stored before attaching, because the check below is on the theme the bar starts with.
    settings_->Set("host.theme", c.stored);
    auto bar = AppBarWiring::Attach(App(), Start(true), Options());
    EXPECT_EQ(bar->IsLight(), c.light) << c.stored.value_or("(none)");
    // One colour is compared to show that the global theme changed too, not just the bar's own
    // flag.
    EXPECT_EQ(tirsane::Theme::Current()->Colors.AppBackground,
              (c.light ? tirsane::ThemeData::Light() : tirsane::ThemeData::Dark())->Colors.AppBackground);
  }
  // The last case left the key without a value, so this bar starts dark and the first toggle must
  // store "light", the second "dark".
  auto bar = AppBarWiring::Attach(App(), Start(true), Options());
  bar->ToggleTheme();
  EXPECT_EQ(settings_->Get("host.theme"), "light");
  bar->ToggleTheme();
  EXPECT_EQ(settings_->Get("host.theme"), "dark");
}

TEST_F(AppBarWiringFixture, AFailedThemeWriteIsSaidOnTheNoticeBarAndTheWindowGoesOn) {
  auto app = App();
  auto bar = AppBarWiring::Attach(app, Start(true), Options());
  // The profile's folder is gone from under the window, a file in its place: no write can land.
  std::filesystem::remove_all(Options().DataDir);
  // The temporary stream closes at the end of this statement, so the file is in place before the
  // toggle tries to save.
  std::ofstream(Options().DataDir) << "not a folder";

  ASSERT_NO_THROW(bar->ToggleTheme());
  // The toggle still holds in the window: nothing was stored, so the bar began dark and is now
  // light.
  EXPECT_TRUE(bar->IsLight());
  ASSERT_TRUE(app->ProfileNotice());
  EXPECT_EQ(app->ProfileNotice()->Title, "A change wasn't saved");
  EXPECT_TRUE(app->ProfileNotice()->Message.starts_with("The light or dark theme couldn't be saved: "))
      << app->ProfileNotice()->Message;
  // The message must name the folder the user has to look at, yet carry no exception type name.
  EXPECT_NE(app->ProfileNotice()->Message.find(Options().DataDir), std::string::npos)
      << app->ProfileNotice()->Message;
  EXPECT_EQ(app->ProfileNotice()->Message.find("Exception"), std::string::npos);
}

TEST_F(AppBarWiringFixture, TheUserEditionShowsTheProfilesEnvironment) {
  settings_->Set("host.environment", "stg2");
  auto admin = AppBarWiring::Attach(App(), Start(true), Options());
  // The administrator edition hides the picker even though the profile names an environment.
  EXPECT_FALSE(admin->EnvironmentPicker()->IsVisible());
  EXPECT_EQ(admin->UserName(), "Not signed in");
  // A status names nobody: no initials ("NI") in the avatar.
  EXPECT_EQ(admin->Account()->Avatar()->ResolveInitials(), "");
  EXPECT_EQ(admin->UserEmail(), "");
  EXPECT_EQ(admin->InstallName(), "Quarnix");

  // Placed after the administrator checks so that those run even when the variable is set; the
  // user edition's result below would depend on it.
  if (std::getenv("TIRSANE_ENVIRONMENT")) GTEST_SKIP() << "the process names its own environment";
  auto user = AppBarWiring::Attach(App(), Start(false), Options());
  ASSERT_TRUE(user->Environment());
  // The name is kept as stored, and the kind agrees with KindOf, which maps "stg2" to Staging.
  EXPECT_EQ(*user->Environment(), (tirsane::AppEnvironment{"stg2", EnvironmentKind::Staging}));
  EXPECT_EQ(user->Environments().size(), 1u);
}

TEST_F(AppBarWiringFixture, TheCompanyProfileRequestShowsAMessageInTheScene) {
  auto app = App();
  auto bar = AppBarWiring::Attach(app, Start(true), Options());
  // Not in a scene yet: ignored.
  bar->RaiseCompanyProfile();
  EXPECT_TRUE(scene_->Dialogs().empty());

  // Sizing the application and rendering a frame come before the second request, which, unlike the
  // first, must open a dialog.
  app->Resize(1280, 820);
  auto surface = tirsane::gfx::Surface::Create(1280, 820);
  scene_->Render(surface->Canvas(), 0);
  bar->RaiseCompanyProfile();
  for (int i = 0; i < 5; ++i) scene_->Render(surface->Canvas(), 0.5f);
  // The picture is written only when the variable is set, and no assertion depends on it.
  if (const char* out = std::getenv("QX_HOST_SHELL_PNG_DIR"))
    surface->SavePng(std::string(out) + "/company-profile.png");
  ASSERT_EQ(scene_->Dialogs().size(), 1u);
  auto box = std::dynamic_pointer_cast<tirsane::Dialog>(scene_->Dialogs().back().Element);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Title(), "Company profile");
  EXPECT_EQ(box->Buttons().size(), 1u);
}

TEST_F(AppBarWiringFixture, TheAccountMenuClaimsASignInOnlyWhereThereIsOne) {
  struct Case {
    bool signOut;
    const char* png;
  };
  for (const Case& c :
       {Case{false, "account-menu-no-sign-in.png"}, Case{true, "account-menu-sign-out.png"}}) {
    // Declared inside the loop so the count starts at zero for each case; the callback below
    // captures it by reference and is used within the same pass.
    int signOuts = 0;
    auto app = App();
    AppBarSignIn signIn{true};
    // Left empty in the first case, which is what makes the sign-out row disabled there.
    if (c.signOut) signIn.SignOut = [&] { ++signOuts; };
    auto bar = AppBarWiring::Attach(app, signIn, Options());
    app->Resize(1280, 820);
    auto surface = tirsane::gfx::Surface::Create(1280, 820);
    scene_->Render(surface->Canvas(), 0);
    bar->OpenAccountMenu();
    // The open menu is rendered before its row's bounds are read for the pointer position.
    scene_->Render(surface->Canvas(), 0.5f);
    EXPECT_EQ(bar->Menu()->NameLabel()->Text(), "Not signed in");
    EXPECT_EQ(bar->Menu()->SignOut()->IsEffectivelyEnabled(), c.signOut);
    surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/" + c.png);

    // Through the scene's pointer, as a user chooses it.
    tirsane::gfx::Rect row = bar->Menu()->SignOut()->Bounds();
    const tirsane::gfx::Point middle{row.MidX(), row.MidY()};
    scene_->PointerMove(middle);
    scene_->PointerDown({middle});
    scene_->PointerUp({middle});
    // With a callback, the click runs it once and closes the menu. Without one, the click on the
    // disabled row does nothing and the menu stays open.
    EXPECT_EQ(signOuts, c.signOut ? 1 : 0) << c.png;
    EXPECT_EQ(bar->IsMenuOpen(), !c.signOut) << c.png;
  }
}

}  // namespace
}  // namespace host
