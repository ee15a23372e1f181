#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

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
#include "host/settings/IHostSettingsStore.h"
#include "host/shell/HaulvaneHostServices.h"
#include "host/shell/HaulvaneHostShell.h"
#include "host/shell/NoSettingsSurface.h"
#include "host/startup/HaulvaneStartup.h"
#include "support/editions/AdminEdition.h"
#include "tirsane/controls/AppBar.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/StatusBar.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/PageHost.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/NavigationView.h"
#include "tirsane/theme/Theme.h"
#include "tirsane/theme/ThemeData.h"

namespace host {
namespace {

using test_support::AdminEdition;
using tirsane::gfx::Color;

class HaulvaneAppBuildTest : public ::testing::Test {
 protected:
  ~HaulvaneAppBuildTest() override {
    if (app_) app_->Dispose();
    tirsane::Theme::SetCurrent(theme_);
  }

  HaulvaneAppOptions Options() const { return {folder_ / "profile", false, true}; }

  // The host alone (no extensions of the edition), composed as the program composes.
  std::shared_ptr<HaulvaneApp> Build(const HaulvaneAppManifest& manifest,
                                     std::shared_ptr<application::RelayClient> relay = nullptr) {
    app_ = AdminEdition::Compose(manifest, Options(), std::move(relay), HostExtensions{});
    return app_;
  }

  // What the screen walk does: drain the frame queue until the modules are idle, then five frames.
  std::unique_ptr<tirsane::gfx::Surface> Render(HaulvaneApp& app) {
    app.Resize(1280, 820);
    EXPECT_TRUE(AdminEdition::WaitIdle(app, std::chrono::seconds(2)).Idle);
    auto surface = tirsane::gfx::Surface::Create(1280, 820);
    for (float elapsed : {0.5f, 0.5f, 0.5f, 0.0f, 0.0f}) app.Scene()->Render(surface->Canvas(), elapsed);
    if (const char* out = std::getenv("QX_HOST_SHELL_PNG_DIR")) {
      std::filesystem::create_directories(out);
      static int shot = 0;
      surface->SavePng(std::string(out) + "/host-shell-" + std::to_string(shot++) + ".png");
    }
    return surface;
  }

  static std::shared_ptr<HaulvaneHostShell> ShellOf(const HaulvaneApp& app) {
    return std::dynamic_pointer_cast<HaulvaneHostShell>(app.Shell());
  }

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
  EXPECT_EQ(app->Host().get(), static_cast<IApplicationHost*>(shell.get()));
  // Home first, a row for each module the edition composes, the Settings row last.
  ASSERT_GE(app->Modules().size(), 1u);
  EXPECT_EQ(app->Modules()[0]->Key(), "home");
  const auto& rail = shell->Rail()->Items();
  ASSERT_EQ(rail.size(), app->Modules().size() + 1);
  EXPECT_EQ(rail[0]->Text, "Home");
  EXPECT_EQ(rail[0]->Glyph, tirsane::IconGlyph::Cottage);
  EXPECT_EQ(rail.back()->Text, "Settings");
  EXPECT_EQ(shell->AppBar()->InstallName(), "Quarnix Admin");
  EXPECT_EQ(shell->Pages()->Content(), app->Modules()[0]->Shell());

  // Nothing connects an isolated admin profile, and no composition of this build asked for the offline
  // relay: no environment, no install, no reason.
  EXPECT_EQ(app->ConnectedEnvironment(), std::nullopt);
  EXPECT_EQ(app->Install(), std::nullopt);
  auto hostServices = app->Services()->GetRequiredService<HaulvaneHostServices>();
  EXPECT_EQ(hostServices->Scene(), app->Scene());
  EXPECT_EQ(hostServices->Status(), shell->StatusBar());

  auto surface = Render(*app);
  EXPECT_EQ(shell->StatusBar()->Text(), "Home \u00b7 Get started");
  // With no install the business modules cannot load; Home always does.
  for (const auto& [module, failure] : app->LoadFailures()) EXPECT_NE(module, "home");
  // The chrome and the page draw: the app bar, the rail and the page are not one flat colour.
  Color corner = surface->ReadPixel(0, 0);
  int differing = 0;
  for (int y = 0; y < 820; y += 8)
    for (int x = 0; x < 1280; x += 8) differing += surface->ReadPixel(x, y) != corner;
  EXPECT_GT(differing, 200);

  EXPECT_TRUE(shell->Show("settings"));
  EXPECT_NE(std::dynamic_pointer_cast<NoSettingsSurface>(shell->Pages()->Content()), nullptr);
  Render(*app);
  EXPECT_EQ(shell->StatusBar()->Text(), "Settings");
}

TEST_F(HaulvaneAppBuildTest, BothThemesDrawTheirOwnBackground) {
  for (bool light : {false, true}) {
    if (app_) app_->Dispose();
    auto app = Build(editions::HaulvaneApps::Admin());
    // The app bar owns the theme, as the wiring applies it after composition.
    ShellOf(*app)->AppBar()->SetIsLight(light);
    ShellOf(*app)->AppBar()->ApplyTheme();
    auto surface = Render(*app);
    auto colors = tirsane::Theme::Current()->Colors;
    // Below the rail's rows and right of the page's content: the window's own background.
    EXPECT_EQ(surface->ReadPixel(1270, 700), colors.AppBackground) << (light ? "light" : "dark");
  }
}

// The building itself, on the scene it was given: called here rather than through the test helper.
TEST_F(HaulvaneAppBuildTest, ACompositionThatFailsLeavesTheSceneUntouched) {
  auto scene = std::make_shared<tirsane::UiScene>();
  HaulvaneAppManifest twice{
      "Quarnix", "haulvane", {ModuleComposition::Of("chat", {}), ModuleComposition::Of("chat", {})}, {}};
  try {
    HaulvaneAppComposition::BuildAsync(twice, Options(), scene);
    ADD_FAILURE() << "composed";
  } catch (const base::ArgumentException& e) {
    EXPECT_EQ(e.Message(), "the manifest composes 'chat' twice (Parameter 'Modules')");
  }
  EXPECT_EQ(scene->Root(), nullptr);
  EXPECT_EQ(scene->Dispatcher(), nullptr);
}

TEST_F(HaulvaneAppBuildTest, ConnectedOrOfflineAsTheRelayDecides) {
  auto relay = host_tests::RelayFor("stg2");
  auto connected = Build(editions::HaulvaneApps::Admin(), relay);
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
  EXPECT_EQ(shell->Rail()->Bounds().Top, 40 + shell->NoticeBar()->Bounds().Height());
  // The edition's modules tried this test's relay too; the failure recorded last is named last.
  const auto tooltip = shell->StatusBar()->Tooltip().value_or("");
  EXPECT_TRUE(tooltip.ends_with("monitor did not load: unreachable: no answer")) << tooltip;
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

// A profile folder the user named with --data-dir may be shared (a sticky 1777 folder, a 0755 one, a link
// to either): it keeps its mode, and the target of a link is left alone. What the program makes in it is
// owner-only whatever the umask. The default profile folder is the program's own and is closed.
TEST_F(HaulvaneAppBuildTest, AProfileFolderTheUserNamedKeepsItsMode) {
  namespace fs = std::filesystem;
  const auto modeOf = [](const fs::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
  };
  struct Case {
    const char* name;
    mode_t mode;
    bool throughLink;
    bool named;
    mode_t umask;
    mode_t expected;
  };
  const Case cases[] = {
      {"shared", 01777, false, true, 022, 01777},
      {"open", 0755, false, true, 000, 0755},
      {"linked", 0755, true, true, 000, 0755},
      {"read-only", 0555, false, true, 022, 0555},
      {"default profile", 0755, false, false, 022, 0700},
  };
  const HaulvaneAppManifest bare{"Quarnix", "haulvane", {}, {}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = folder_ / c.name;
    fs::create_directory(folder);
    ::chmod(folder.c_str(), c.mode);
    fs::path named = folder;
    if (c.throughLink) {
      named = folder_ / (std::string(c.name) + "-link");
      fs::create_directory_symlink(folder, named);
    }
    const mode_t before = ::umask(c.umask);
    // A read-only folder may not take the forms folder (root's may): either way its mode stays. What the
    // building makes is the subject, so it is called here; its task is complete when it is handed back.
    try {
      auto task = HaulvaneAppComposition::BuildAsync(bare, {named.string(), false, c.named});
      EXPECT_TRUE(task.IsCompleted());
      task.Result()->Dispose();
    } catch (const base::IOException&) {
    }
    ::umask(before);
    EXPECT_EQ(modeOf(folder), c.expected);
    if (c.throughLink) {
      EXPECT_TRUE(fs::is_symlink(named));
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder))
      EXPECT_EQ(modeOf(entry.path()), entry.is_directory() ? 0700u : 0600u) << entry.path();
    ::chmod(folder.c_str(), 0700);
  }
}

// A host-settings file the profile cannot read is said in the window, not only on standard error, and
// it is kept: moved aside by the first setting saved, never written over.
TEST_F(HaulvaneAppBuildTest, ADamagedHostSettingsFileIsSaidInTheNoticeBarAndKept) {
  struct Case {
    const char* name;
    std::optional<std::string> content;  // none: no file
    bool damaged;
  };
  const Case cases[] = {
      {"not JSON", "{\"host.theme\": ", true},
      {"an array", "[1, 2]", true},
      {"a number as a value", R"({"host.theme": 3})", true},
      {"a good file", R"({"host.theme": "light"})", false},
      {"no file", std::nullopt, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(Options().DataDir);
    std::filesystem::create_directories(Options().DataDir);
    const auto file = std::filesystem::path(Options().DataDir) / "host-settings.json";
    if (c.content) std::ofstream(file) << *c.content;
    auto app = Build(editions::HaulvaneApps::Admin());
    auto shell = ShellOf(*app);
    Render(*app);
    EXPECT_EQ(shell->NoticeBar()->IsOpen(), c.damaged);
    if (c.damaged) {
      EXPECT_EQ(shell->NoticeBar()->Title(), "This profile's settings couldn't be read");
      EXPECT_TRUE(
          shell->NoticeBar()->Message().starts_with(file.string() + " isn't a JSON object of text values"))
          << shell->NoticeBar()->Message();
      EXPECT_TRUE(shell->NoticeBar()->Message().ends_with(
          "start empty: its environment, its platform and data addresses and its light or dark theme. "
          "The file is kept, and moved aside the next time one of these is saved."))
          << shell->NoticeBar()->Message();
      // Kept as it was until a setting is saved, then moved aside beside the new file.
      app->Services()->GetRequiredService<IHostSettingsStore>()->Set("host.theme", "dark");
      std::vector<std::string> aside;
      for (const auto& entry : std::filesystem::directory_iterator(Options().DataDir))
        if (entry.path().filename().string().starts_with("host-settings.json.unreadable-"))
          aside.push_back(entry.path().string());
      ASSERT_EQ(aside.size(), 1u);
      // The notice now says where the file went, and closes like the application's other notices.
      EXPECT_TRUE(shell->NoticeBar()->Message().ends_with("The file was moved aside to " + aside[0] + "."))
          << shell->NoticeBar()->Message();
      auto surface = Render(*app);
      if (std::string(c.name) == "not JSON")
        surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/damaged-settings-moved-aside.png");
      const auto bar = shell->NoticeBar()->Bounds();
      const tirsane::gfx::Point close{bar.Right - 20, bar.Top + 18};
      app->Scene()->PointerMove(close);
      app->Scene()->PointerDown({close});
      app->Scene()->PointerUp({close});
      surface = Render(*app);
      EXPECT_FALSE(shell->NoticeBar()->IsOpen());
      EXPECT_EQ(shell->NoticeBar()->Bounds().Height(), 0);
      app->RefreshLoadState();
      EXPECT_FALSE(shell->NoticeBar()->IsOpen());
      if (std::string(c.name) == "not JSON")
        surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/damaged-settings-closed.png");
    }
    app->Dispose();
    app_ = nullptr;
  }
}

TEST_F(HaulvaneAppBuildTest, HostOptionsSizeTheWindowAndResizeTheRunningApplication) {
  std::shared_ptr<HaulvaneApp> running;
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
  EXPECT_THROW(HaulvaneAppComposition::HostOptions(editions::HaulvaneApps::Admin(),
                                                   std::function<std::shared_ptr<HaulvaneApp>()>{}),
               base::ArgumentNullException);

  // The windowed run's form resizes the start-up driver; before it exists, frames change nothing.
  auto windowed = HaulvaneStartup::HostOptions(editions::HaulvaneApps::Admin(),
                                               [] { return std::shared_ptr<HaulvaneStartup>(); });
  EXPECT_EQ(windowed.Title, "Quarnix Admin");
  windowed.OnFrameSize(640, 480);
  EXPECT_THROW(HaulvaneStartup::HostOptions(editions::HaulvaneApps::Admin(),
                                            std::function<std::shared_ptr<HaulvaneStartup>()>{}),
               base::ArgumentNullException);
}

}  // namespace
}  // namespace host
