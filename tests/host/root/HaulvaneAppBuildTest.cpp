/*
 * Composes the whole application from a manifest over a temporary profile, draws it to an
 * off-screen surface and checks the result. Tests go through Build, which waits on nothing, then
 * mostly through Render, which pumps the dispatcher on the test's own thread until the modules are
 * idle and draws a few frames. What the chrome shows is often settled only by those frames, so
 * several expectations must come after Render. The current theme is process-wide, so the fixture
 * saves it and puts it back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "application/PendingWork.h"
#include "application/relay/RelayException.h"
#include "base/Exceptions.h"
#include "base/ServiceCollection.h"
#include "base/ServiceProvider.h"
#include "editions/HaulvaneApps.h"
#include "host/TestFolder.h"
#include "host/composition/CompositionFakes.h"
#include "host/composition/HaulvaneApp.h"
#include "host/data/HaulvaneDataApi.h"
#include "host/root/HaulvaneAppComposition.h"
#include "host/shell/HaulvaneHostServices.h"
#include "host/shell/HaulvaneHostShell.h"
#include "host/shell/NoSettingsSurface.h"
#include "host/startup/HaulvaneStartup.h"
#include "tirsane/controls/AppBar.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/StatusBar.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/PageHost.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/NavigationView.h"
#include "tirsane/theme/Theme.h"
#include "tirsane/theme/ThemeData.h"

namespace host {
namespace {

using tirsane::gfx::Color;

// Holds one application at a time. app_ is declared after folder_, so its reference is dropped
// before the profile folder object is destroyed.
class HaulvaneAppBuildTest : public ::testing::Test {
 protected:
  // Disposes first and restores the theme last, so that the saved theme is the one left for the
  // next test whatever the application did to it.
  ~HaulvaneAppBuildTest() override {
    if (app_) app_->Dispose();
    tirsane::Theme::SetCurrent(theme_);
  }

  // The profile is a subfolder that nothing in the fixture creates, which lets the first test
  // check that composition makes it. Each call gives the same folder, so a later Options() can be
  // compared with the one the application was built from.
  HaulvaneAppOptions Options() const { return {folder_ / "profile", false, true}; }

  // Replacing app_ does not dispose the application it held. A test that builds twice must dispose
  // the first one itself before calling this again.
  std::shared_ptr<HaulvaneApp> Build(const HaulvaneAppManifest& manifest,
                                     std::shared_ptr<tirsane::UiScene> scene = nullptr,
                                     std::shared_ptr<application::RelayClient> relay = nullptr) {
    auto task =
        HaulvaneAppComposition::BuildAsync(manifest, Options(), std::move(scene), nullptr, std::move(relay));
    // Composition has to finish within the call: nothing here pumps a dispatcher that could carry
    // it further.
    EXPECT_TRUE(task.IsCompleted());
    app_ = task.Result();
    return app_;
  }

  // What the screen walk does: drain the frame queue until the modules are idle, then five frames.
  std::unique_ptr<tirsane::gfx::Surface> Render(HaulvaneApp& app) {
    app.Resize(1280, 820);
    auto idle = app.Pending()->WhenIdleAsync();
    // This thread runs the dispatcher's queue, so it has to keep draining while it waits rather
    // than block on the task. The bound, 400 passes of 5 ms or about two seconds of sleep, turns a
    // load that never ends into a failed expectation instead of a hung test.
    for (int i = 0; i < 400 && !idle.IsCompleted(); ++i) {
      app.Dispatcher()->Drain({});
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(idle.IsCompleted());
    // Runs whatever was queued between the loop's last drain and the moment the modules became
    // idle, so the frames below include it.
    app.Dispatcher()->Drain({});
    auto surface = tirsane::gfx::Surface::Create(1280, 820);
    // Three frames move animations on by 1.5 in total; the two at zero elapsed then draw again
    // without advancing time.
    for (float elapsed : {0.5f, 0.5f, 0.5f, 0.0f, 0.0f}) app.Scene()->Render(surface->Canvas(), elapsed);
    if (const char* out = std::getenv("QX_HOST_SHELL_PNG_DIR")) {
      std::filesystem::create_directories(out);
      // The counter is shared by the tests of one process, so a later render does not overwrite an
      // earlier picture: the first test alone saves numbers 0 and 1 when it runs first.
      static int shot = 0;
      surface->SavePng(std::string(out) + "/host-shell-" + std::to_string(shot++) + ".png");
    }
    return surface;
  }

  // Gives null when the shell is of another type. The first test asserts on that; the others
  // dereference the result directly.
  static std::shared_ptr<HaulvaneHostShell> ShellOf(const HaulvaneApp& app) {
    return std::dynamic_pointer_cast<HaulvaneHostShell>(app.Shell());
  }

  // Taken as the fixture is constructed, before a test can build an application that changes the
  // theme.
  std::shared_ptr<tirsane::ThemeData> theme_ = tirsane::Theme::Current();
  host_tests::TestFolder folder_;
  std::shared_ptr<HaulvaneApp> app_;
};

TEST_F(HaulvaneAppBuildTest, TheAdminEditionComposesHomeAndSettingsOnAnEmptyProfile) {
  auto app = Build(editions::HaulvaneApps::Admin());

  EXPECT_TRUE(std::filesystem::is_directory(folder_.Path() / "profile" / "forms"));
  EXPECT_EQ(app->Manifest(), editions::HaulvaneApps::Admin());
  EXPECT_EQ(app->DataDir(), Options().DataDir);
  ASSERT_NE(app->Scene(), nullptr);
  EXPECT_EQ(app->Scene()->Root(), app->Shell());
  EXPECT_EQ(app->Scene()->Dispatcher(), app->Dispatcher());
  EXPECT_EQ(app->Scene()->ClearColor(), std::nullopt);
  EXPECT_NE(app->Home(), nullptr);
  EXPECT_NE(app->Forms(), nullptr);

  auto shell = ShellOf(*app);
  ASSERT_NE(shell, nullptr);
  // The shell is also the application's host. The cast makes both sides the same interface
  // pointer, so this compares object identity.
  EXPECT_EQ(app->Host().get(), static_cast<IApplicationHost*>(shell.get()));
  ASSERT_GE(app->Modules().size(), 1u);
  EXPECT_EQ(app->Modules()[0]->Key(), "home");
  // Home first, one row per module whose screens this build has, Settings last.
  const auto& rail = shell->Rail()->Items();
  // The extra row is Settings, which is not a module: one module gives two rows, Home and
  // Settings.
  ASSERT_EQ(rail.size(), app->Modules().size() + 1);
  EXPECT_EQ(rail[0]->Text, "Home");
  EXPECT_EQ(rail[0]->Glyph, tirsane::IconGlyph::Cottage);
  EXPECT_EQ(rail.back()->Text, "Settings");
  EXPECT_EQ(shell->AppBar()->InstallName(), "Quarnix Admin");
  EXPECT_EQ(shell->Pages()->Content(), app->Modules()[0]->Shell());

  // Nothing connects an isolated admin profile: no environment, no install.
  EXPECT_EQ(app->ConnectedEnvironment(), std::nullopt);
  EXPECT_EQ(app->Install(), std::nullopt);
  auto hostServices = app->Services()->GetRequiredService<HaulvaneHostServices>();
  EXPECT_EQ(hostServices->Scene(), app->Scene());
  EXPECT_EQ(hostServices->Status(), shell->StatusBar());

  auto surface = Render(*app);
  EXPECT_EQ(shell->StatusBar()->Text(), "Home \u00b7 Get started");
  // Modules that read the install fail their load over the offline relay; Home reads the profile.
  for (const auto& [module, failure] : app->LoadFailures()) EXPECT_NE(module, "home");
  // The chrome and the page draw: the app bar, the rail and the page are not one flat colour.
  Color corner = surface->ReadPixel(0, 0);
  // Samples every eighth pixel, 160 columns by 103 rows or 16,480 points. More than 200 must
  // differ from the corner, enough to rule out a blank frame without fixing the layout.
  int differing = 0;
  for (int y = 0; y < 820; y += 8)
    for (int x = 0; x < 1280; x += 8) differing += surface->ReadPixel(x, y) != corner;
  EXPECT_GT(differing, 200);

  // Settings has no module behind it but can still be shown by key, and its status text is read
  // after another render.
  EXPECT_TRUE(shell->Show("settings"));
  EXPECT_NE(std::dynamic_pointer_cast<NoSettingsSurface>(shell->Pages()->Content()), nullptr);
  Render(*app);
  EXPECT_EQ(shell->StatusBar()->Text(), "Settings");
}

TEST_F(HaulvaneAppBuildTest, BothThemesDrawTheirOwnBackground) {
  for (bool light : {false, true}) {
    // Null on the first pass. On the second, the dark application is disposed before Build
    // overwrites the pointer, and the new one opens the same profile folder.
    if (app_) app_->Dispose();
    auto app = Build(editions::HaulvaneApps::Admin());
    // The app bar owns the theme, as the wiring applies it after composition.
    ShellOf(*app)->AppBar()->SetIsLight(light);
    ShellOf(*app)->AppBar()->ApplyTheme();
    auto surface = Render(*app);
    // Read after ApplyTheme and the render, so the expected colour comes from the theme just
    // applied and not from the one before it.
    auto colors = tirsane::Theme::Current()->Colors;
    // Below the rail's rows and right of the page's content: the window's own background.
    EXPECT_EQ(surface->ReadPixel(1270, 700), colors.AppBackground) << (light ? "light" : "dark");
  }
}

// A caller's scene must not be attached until the manifest has been accepted.
TEST_F(HaulvaneAppBuildTest, ACompositionThatFailsLeavesTheSceneUntouched) {
  auto scene = std::make_shared<tirsane::UiScene>();
  // Either module alone would raise no duplicate; it is the repeated key 'chat' that is refused.
  HaulvaneAppManifest twice{
      "Quarnix", "haulvane", {ModuleComposition::Of("chat", {}), ModuleComposition::Of("chat", {})}, {}};
  try {
    // The returned task is ignored on purpose: the exception has to leave the call itself. One
    // kept in the task would let the next line run and fail the test.
    HaulvaneAppComposition::BuildAsync(twice, Options(), scene);
    ADD_FAILURE() << "composed";
  } catch (const base::ArgumentException& e) {
    EXPECT_EQ(e.Message(), "the manifest composes 'chat' twice (Parameter 'Modules')");
  }
  EXPECT_EQ(scene->Root(), nullptr);
  EXPECT_EQ(scene->Dispatcher(), nullptr);
}

// Covers both answers a relay can give: an environment and no offline reason, or an offline reason
// and neither environment nor install.
TEST_F(HaulvaneAppBuildTest, ConnectedOrOfflineAsTheRelayDecides) {
  auto relay = host_tests::RelayFor("stg2");
  auto connected = Build(editions::HaulvaneApps::Admin(), nullptr, relay);
  EXPECT_EQ(connected->ConnectedEnvironment(), "stg2");
  EXPECT_EQ(connected->OfflineReason(), std::nullopt);
  // A relay fault about the environment opens the notice bar over the page once the frame runs.
  connected->RecordLoadFailure("monitor", std::make_exception_ptr(application::RelayException(
                                              {"unreachable", "no answer", std::nullopt, std::nullopt})));
  auto shell = ShellOf(*connected);
  EXPECT_FALSE(shell->NoticeBar()->IsOpen());
  Render(*connected);
  EXPECT_TRUE(shell->NoticeBar()->IsOpen());
  EXPECT_EQ(shell->NoticeBar()->Title(), "Can't reach The install");
  // The open notice bar pushes the rail down by its own height: a bar 48 high would put the rail's
  // top at 88.
  EXPECT_EQ(shell->Rail()->Bounds().Top, 40 + shell->NoticeBar()->Bounds().Height());
  // Searched for rather than compared whole, so failures of other modules in the same tooltip do
  // not matter.
  EXPECT_NE(shell->StatusBar()->Tooltip()->find("monitor did not load: unreachable: no answer"),
            std::string::npos)
      << *shell->StatusBar()->Tooltip();
  connected->Dispose();

  // A module that must exist without a data source asks for the offline relay.
  HaulvaneAppManifest offline{
      "Quarnix",
      "haulvane",
      {ModuleComposition::Of("monitor",
                             [](base::ServiceCollection& services, const CompositionContext& c) {
                               HaulvaneDataApi::ClientRelay(services, c);
                             })},
      {}};
  auto app = Build(offline);
  EXPECT_EQ(app->OfflineReason(), HaulvaneDataApi::OfflineReason(Options()));
  EXPECT_EQ(app->ConnectedEnvironment(), std::nullopt);
  EXPECT_EQ(app->Install(), std::nullopt);
  EXPECT_EQ(ShellOf(*app)->StatusBar()->Tooltip(),
            "Offline: " + HaulvaneDataApi::OfflineReason(Options()) + ".");
}

TEST_F(HaulvaneAppBuildTest, HostOptionsSizeTheWindowAndResizeTheRunningApplication) {
  std::shared_ptr<HaulvaneApp> running;
  // The lambda reads the variable at each call, not once here, so the same options serve before
  // and after the application exists.
  auto options =
      HaulvaneAppComposition::HostOptions(editions::HaulvaneApps::Admin(), [&] { return running; });
  EXPECT_EQ(options.Title, "Quarnix Admin");
  EXPECT_EQ(options.Width, 1280);
  EXPECT_EQ(options.Height, 820);
  EXPECT_FALSE(options.MinimumSize);
  EXPECT_FALSE(options.OnRenderFault);
  options.OnFrameSize(800, 600);  // nothing running yet

  running = Build(editions::HaulvaneApps::Admin());
  options.OnFrameSize(1000, 700);
  EXPECT_EQ(running->Shell()->Bounds(), tirsane::gfx::Rect::FromLTRB(0, 0, 1000, 700));
  // An empty function is refused when the options are made, not later when the first frame
  // arrives.
  EXPECT_THROW(HaulvaneAppComposition::HostOptions(editions::HaulvaneApps::Admin(),
                                                   std::function<std::shared_ptr<HaulvaneApp>()>{}),
               base::ArgumentNullException);

  // The windowed run's form resizes the start-up driver; before it exists, frames change nothing.
  auto windowed = HaulvaneStartup::HostOptions(editions::HaulvaneApps::Admin(),
                                               [] { return std::shared_ptr<HaulvaneStartup>(); });
  EXPECT_EQ(windowed.Title, "Quarnix Admin");
  // There is nothing to inspect afterwards; the check is that a null driver is tolerated.
  windowed.OnFrameSize(640, 480);
  EXPECT_THROW(HaulvaneStartup::HostOptions(editions::HaulvaneApps::Admin(),
                                            std::function<std::shared_ptr<HaulvaneStartup>()>{}),
               base::ArgumentNullException);
}

}  // namespace
}  // namespace host
