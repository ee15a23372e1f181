#include "host/startup/HaulvaneStartup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "base/Exceptions.h"
#include "base/ServiceCollection.h"
#include "editions/HaulvaneApps.h"
#include "host/composition/HaulvaneApp.h"
#include "host/install/InstallConnectionStore.h"
#include "host/root/HaulvaneAppComposition.h"
#include "host/settings/ProfileHostSettings.h"
#include "host/shell/HaulvaneHostShell.h"
#include "host/signin/SystemBrowserLauncher.h"
#include "host/startup/StartupFixture.h"
#include "host/window/FrameDispatcherRegistration.h"
#include "support/FrameReadRefusal.h"
#include "tirsane/controls/AccountMenu.h"
#include "tirsane/controls/AppBar.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/theme/Theme.h"
#include "tirsane/theme/ThemeData.h"

namespace host {
namespace {

using host_tests::StartupFixture;
using tirsane::UiScene;

class HaulvaneStartupTest : public StartupFixture {
 protected:
  // The real composition, counted, failing while `failures` lasts. The start-up's own steps are the
  // subject: this builder stands in for the one the start-up makes, so it calls the building as that one
  // does, on the scene and session the start-up hands it, rather than through the test helper.
  HaulvaneStartup::AppBuilder Composing() {
    return [this](std::shared_ptr<UiScene> scene, std::shared_ptr<IInstallSession> session) {
      builds_.push_back({scene != nullptr, session != nullptr});
      if (failures_ > 0) {
        --failures_;
        throw base::InvalidOperationException("The shell did not build.");
      }
      // The start flow composes the application where sign-in ends, on the frame, and the composition
      // reads the profile's host settings, install record and chat settings there: three small profile
      // files, once per sign-in, until the composition is moved off the frame.
      test_support::FrameReadsSetAside composing(
          "the composition after sign-in reads host-settings.json, install.json and the chat settings");
      return HaulvaneAppComposition::BuildAsync(editions::HaulvaneApps::Admin(), options_, scene, session)
          .Result();
    };
  }

  // An application of a bare panel, made as the composition makes one when given no scene.
  HaulvaneStartup::AppBuilder Bare() {
    return [this](std::shared_ptr<UiScene> scene, std::shared_ptr<IInstallSession> session) {
      builds_.push_back({scene != nullptr, session != nullptr});
      if (failures_ > 0) {
        --failures_;
        throw base::InvalidOperationException("The data API is misconfigured.");
      }
      if (!scene) scene = std::make_shared<UiScene>();
      base::ServiceCollection services;
      auto dispatcher = FrameDispatcherRegistration::AddFrameDispatcher(services);
      auto shell = std::make_shared<tirsane::Panel>();
      scene->SetRoot(shell);
      scene->SetDispatcher(dispatcher);
      return std::make_shared<HaulvaneApp>(scene, dispatcher, shell, nullptr, options_.DataDir, nullptr,
                                           nullptr, nullptr);
    };
  }

  std::shared_ptr<HaulvaneStartup> Begin(const HaulvaneAppManifest& manifest, bool connect,
                                         HaulvaneStartup::Substitutes substitutes) {
    return HaulvaneStartup::BeginAsync(manifest, options_, connect, std::move(substitutes)).Result();
  }

  struct Build {
    bool scene, session;
    bool operator==(const Build&) const = default;
  };
  std::vector<Build> builds_;
  int failures_ = 0;
};

TEST_F(HaulvaneStartupTest, GateChoosesBetweenTheApplicationAndTheStartScreen) {
  struct Case {
    const char* name;
    bool isolated, allowRemote, connect, stored, namesDataApi;
    std::optional<StartStep> firstStep;  // none: opened directly
  };
  const Case cases[] = {
      {"isolated without remote opens directly", true, false, false, true, false, std::nullopt},
      {"a local data API opens directly", true, true, false, false, true, std::nullopt},
      {"--connect without remote has no finder", true, false, true, false, false, StartStep::ChooseCompany},
      {"a stored install is resumed", true, true, false, true, true, StartStep::SignInNeeded},
      {"nothing configured asks the finder", true, true, false, false, false, StartStep::FindCompany},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host_tests::TestFolder profile;
    options_ = {profile / "p", c.allowRemote, c.isolated};
    if (c.stored)
      InstallConnectionStore::Write(
          options_, {install_.Host(), "Acme", "tenant-1", "client-1", {"s"}, install_.Address("/data/"), {}});
    builds_.clear();
    // A direct opening wires the host shell's app bar, which a bare panel has not.
    auto substitutes = Fakes(c.firstStep ? Bare() : Composing());
    if (options_.ReachesRemote()) WithFinder(substitutes);
    substitutes.GateCheck = [&] { return c.namesDataApi; };
    auto startup = Begin(editions::HaulvaneApps::Admin(), c.connect, substitutes);

    if (!c.firstStep) {
      // Composed at once into a scene of its own; no start flow or screen ever exists.
      ASSERT_NE(startup->App(), nullptr);
      EXPECT_EQ(startup->Scene(), startup->App()->Scene());
      EXPECT_EQ(startup->Screen(), nullptr);
      EXPECT_EQ(startup->Start(), nullptr);
      EXPECT_EQ(builds_, (std::vector<Build>{{false, false}}));
      startup->Open();
      startup->CloseIfSignedOut();
      startup->Resize(300, 200);
      EXPECT_EQ(startup->App()->Shell()->Bounds(), tirsane::gfx::Rect::FromXYWH(0, 0, 300, 200));
      EXPECT_EQ(builds_.size(), 1u);
      continue;
    }
    EXPECT_EQ(startup->App(), nullptr);
    ASSERT_NE(startup->Screen(), nullptr);
    EXPECT_EQ(startup->Scene()->Root(), startup->Screen());
    ASSERT_NE(startup->Scene()->Dispatcher(), nullptr);
    EXPECT_TRUE(startup->Scene()->Dispatcher()->IsOwnerThread());
    EXPECT_EQ(startup->Scene()->ClearColor(), tirsane::Theme::Current()->Colors.AppBackground);
    EXPECT_TRUE(builds_.empty());
    // The flow began on its own: a stored install is resumed, so its sign-in is asked for.
    EXPECT_TRUE(FramesUntil(*startup, [&] { return startup->Start()->Step() != StartStep::Working; }));
    EXPECT_EQ(startup->Start()->Step(), *c.firstStep);
    EXPECT_EQ(startup->Start()->Finder() != nullptr, options_.ReachesRemote());
  }
}

// An application opened without the start screen has its app bar wired all the same: the profile's
// theme, the environment (none for the admin edition), the company profile; no sign-in to end.
TEST_F(HaulvaneStartupTest, ADirectOpeningWiresTheAppBar) {
  struct Case {
    const char* name;
    HaulvaneEdition edition;
    std::optional<std::string> shownEnvironment;
  };
  const Case cases[] = {
      {"admin edition", HaulvaneEdition::Admin, std::nullopt},
      {"user edition", HaulvaneEdition::User, "stg2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host_tests::TestFolder profile;
    options_ = {profile / "p", false, true};
    auto settings = ProfileHostSettings::For(options_);
    settings->Set("host.theme", "light");
    settings->Set("host.environment", "stg2");
    HaulvaneAppManifest manifest = editions::HaulvaneApps::Admin();
    manifest.Edition = c.edition;
    auto startup = Begin(manifest, false, Fakes(Composing()));
    ASSERT_NE(startup->App(), nullptr);
    auto shell = std::dynamic_pointer_cast<HaulvaneHostShell>(startup->App()->Shell());
    ASSERT_NE(shell, nullptr);
    auto bar = shell->AppBar();

    EXPECT_TRUE(bar->IsLight());
    EXPECT_EQ(bar->EnvironmentPicker()->IsVisible(), c.shownEnvironment.has_value());
    if (c.shownEnvironment) {
      EXPECT_EQ(bar->Environment()->Name, *c.shownEnvironment);
    }
    EXPECT_FALSE(bar->Menu()->SignOut()->IsEnabled());
    bar->ThemeChanged.Invoke(false);
    EXPECT_EQ(ProfileHostSettings::For(options_)->Get("host.theme"), "dark");
    Frame(*startup);  // the bar is in the scene once drawn
    bar->RaiseCompanyProfile();
    EXPECT_EQ(startup->Scene()->Dialogs().size(), 1u);
    Frame(*startup);
    Save(std::string("direct-") + c.name);
    startup->App()->Dispose();
  }
}

TEST_F(HaulvaneStartupTest, DirectOpeningFailsTheStartAndTheManifestsEditionDecidesTheAdminEdition) {
  failures_ = 1;
  auto failed = HaulvaneStartup::BeginAsync(editions::HaulvaneApps::Admin(), options_, false, Fakes(Bare()));
  ASSERT_TRUE(failed.IsCompleted());
  EXPECT_THROW(failed.GetResult(), base::InvalidOperationException);

  // The manifest's own edition decides, not which object was handed over: a copy of the admin manifest
  // is the admin edition; the same manifest marked as the user edition is not, and still names the
  // screen by its title.
  HaulvaneAppManifest copy = editions::HaulvaneApps::Admin();
  EXPECT_TRUE(Begin(copy, true, Fakes(Bare()))->Start()->AdminEdition());
  copy.Edition = HaulvaneEdition::User;
  auto startup = Begin(copy, true, Fakes(Bare()));
  EXPECT_FALSE(startup->Start()->AdminEdition());
  EXPECT_EQ(startup->Screen()->Title(), "Quarnix Admin");
}

TEST_F(HaulvaneStartupTest, WalksFromAddressEntryToTheApplicationAndBackOnSignOut) {
  // An admin session takes its environment from the profile, never from the start flow.
  ProfileHostSettings::For(options_)->Set("host.environment", "prod");
  auto startup = Begin(editions::HaulvaneApps::Admin(), true, Fakes(Composing()));
  auto scene = startup->Scene();
  const auto startupDispatcher = scene->Dispatcher();
  ASSERT_TRUE(StepBecomes(*startup, StartStep::ChooseCompany));
  EXPECT_EQ(Pieces(*startup->Screen()),
            (std::vector<std::string>{"# Connect to Quarnix",
                                      "Enter your company's Quarnix address. Your IT admin has it.",
                                      "<address>", "[Connect]"}));

  Type(*startup, install_.Host());
  scene->KeyDown({tirsane::Key::Enter});
  ASSERT_TRUE(StepBecomes(*startup, StartStep::SignInNeeded));
  EXPECT_EQ(Pieces(*startup->Screen()),
            (std::vector<std::string>{"# Sign in to Acme",
                                      "Quarnix Admin uses your work account at " + install_.Host() + ".",
                                      "[Sign in with Microsoft]", "[Use another company]"}));

  // Sized before the application exists; it gets that size the moment it opens, not a frame later.
  startup->Resize(1000, 700);
  EXPECT_EQ(startup->Screen()->Bounds(), tirsane::gfx::Rect::FromXYWH(0, 0, 1000, 700));
  Click(*startup, "Sign in with Microsoft");
  ASSERT_TRUE(FramesUntil(
      *startup, [&] { return startup->App() != nullptr; }, false))
      << static_cast<int>(startup->Start()->Step()) << " " << startup->Start()->Message().value_or("")
      << " builds " << builds_.size();
  auto app = startup->App();
  EXPECT_EQ(builds_, (std::vector<Build>{{true, true}}));
  EXPECT_EQ(scene->Root(), app->Shell());
  EXPECT_EQ(app->Scene(), scene);
  EXPECT_EQ(scene->Dispatcher(), app->Dispatcher());
  EXPECT_NE(scene->Dispatcher(), startupDispatcher);
  EXPECT_EQ(app->Shell()->Bounds(), tirsane::gfx::Rect::FromXYWH(0, 0, 1000, 700));
  EXPECT_EQ(scene->Focused(), nullptr);
  Frame(*startup);
  Save("application");

  // The app bar's sign-out: the step is posted after the application replaced the dispatcher and still
  // reaches the frame; the application goes, with whatever it had open.
  scene->OpenPopup(std::make_shared<tirsane::Panel>());
  scene->ShowDialog(std::make_shared<tirsane::Panel>());
  startup->Start()->SignOutAsync().GetResult();
  ASSERT_TRUE(StepBecomes(*startup, StartStep::SignInNeeded));
  EXPECT_EQ(startup->App(), nullptr);
  EXPECT_TRUE(app->Closing().IsCancellationRequested());
  EXPECT_EQ(scene->Root(), startup->Screen());
  EXPECT_EQ(scene->Dispatcher(), startupDispatcher);
  EXPECT_TRUE(scene->Popups().empty());
  EXPECT_TRUE(scene->Dialogs().empty());
  EXPECT_EQ(startup->Screen()->Bounds(), tirsane::gfx::Rect::FromXYWH(0, 0, Width, Height));

  // Signing in again opens a new application.
  Click(*startup, "Sign in with Microsoft");
  ASSERT_TRUE(FramesUntil(*startup, [&] { return startup->App() != nullptr; }));
  EXPECT_NE(startup->App(), app);
  EXPECT_EQ(builds_.size(), 2u);
}

TEST_F(HaulvaneStartupTest, CompositionFailureAfterSignInReturnsToTheStartScreen) {
  // The composition refuses once: the start screen says so, and Try again opens the application.
  failures_ = 1;
  auto startup = Begin(editions::HaulvaneApps::Admin(), true, Fakes(Composing()));
  auto scene = startup->Scene();
  const auto startupDispatcher = scene->Dispatcher();
  ASSERT_TRUE(StepBecomes(*startup, StartStep::ChooseCompany));
  startup->Start()->ConnectAsync(install_.Host()).GetResult();
  ASSERT_TRUE(StepBecomes(*startup, StartStep::SignInNeeded));
  Click(*startup, "Sign in with Microsoft");
  ASSERT_TRUE(StepBecomes(*startup, StartStep::OpenFailed));

  const std::string sentence = "The shell did not build.";
  EXPECT_EQ(startup->App(), nullptr);
  EXPECT_EQ(builds_.size(), 1u);
  EXPECT_EQ(startup->Start()->Message(), sentence);
  EXPECT_EQ(scene->Root(), startup->Screen());
  EXPECT_EQ(scene->Dispatcher(), startupDispatcher);
  EXPECT_EQ(Pieces(*startup->Screen()),
            (std::vector<std::string>{"# Quarnix Admin couldn't open", "[Try again]", "[Use another company]",
                                      sentence}));
  // The next frames draw the start screen with the start-up dispatcher.
  Frame(*startup);
  Save("open-failed");
  EXPECT_EQ(surface_->ReadPixel(5, 5), tirsane::Theme::Current()->Colors.AppBackground);

  Click(*startup, "Try again");
  ASSERT_TRUE(FramesUntil(*startup, [&] { return startup->App() != nullptr; }));
  EXPECT_EQ(builds_.size(), 2u);
  EXPECT_EQ(scene->Root(), startup->App()->Shell());
}

// "Finish signing in in your browser." never stands for good: a browser that cannot be opened, or a
// sign-in nobody finishes there, comes back to the sign-in step with a sentence saying what to do.
TEST_F(HaulvaneStartupTest, ASignInTheBrowserCannotFinishReturnsWithASentence) {
  struct Case {
    const char* name;
    const char* shot;
    // The opener's script; none: the authority's browser, which opens the page and is never finished.
    std::optional<std::string> opener;
    std::string sentence;
  };
  const std::vector<Case> cases = {
      {"no browser", "no-browser", "#!/bin/sh\nexit 3\n",
       "Couldn't open your browser to sign in: this computer has no web browser set up to open it (opener "
       "found none). Install a web browser or choose a default one, then sign in again."},
      {"opener fails", "opener-fails", "#!/bin/sh\nexit 4\n",
       "Couldn't open your browser to sign in (opener ended with code 4). Check that a default web browser "
       "is "
       "set, then sign in again."},
      {"abandoned in the browser", "abandoned", std::nullopt,
       "The sign-in wasn't finished in your browser in time. Sign in again."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(options_.DataDir);
    authority_.SetAuthorize(c.opener ? test_support::FakeAuthority::Authorize::Code
                                     : test_support::FakeAuthority::Authorize::Abandon);
    browser_ = nullptr;
    signInLimit_ = std::chrono::milliseconds(300);
    if (c.opener) {
      const auto script = folder_ / "opener";
      std::ofstream(script) << *c.opener;
      std::filesystem::permissions(script, std::filesystem::perms::owner_all);
      browser_ = std::make_shared<SystemBrowserLauncher>(script);
      signInLimit_.reset();
    }
    auto startup = Begin(editions::HaulvaneApps::Admin(), true, Fakes(Bare()));
    ASSERT_TRUE(StepBecomes(*startup, StartStep::ChooseCompany));
    startup->Start()->ConnectAsync(install_.Host()).GetResult();
    ASSERT_TRUE(StepBecomes(*startup, StartStep::SignInNeeded));

    Click(*startup, "Sign in with Microsoft");
    ASSERT_TRUE(FramesUntil(*startup, [&] {
      return startup->Start()->Step() == StartStep::SignInNeeded && startup->Start()->Message();
    })) << startup->Start()->Message().value_or("");
    EXPECT_EQ(startup->Start()->Message(), c.sentence);
    EXPECT_EQ(startup->App(), nullptr);
    EXPECT_EQ(Pieces(*startup->Screen()),
              (std::vector<std::string>{"# Sign in to Acme",
                                        "Quarnix Admin uses your work account at " + install_.Host() + ".",
                                        "[Sign in with Microsoft]", "[Use another company]", c.sentence}));
    Frame(*startup);
    Save(std::string("sign-in-") + c.shot);
  }
}

// The admin edition never chooses an environment in the start flow; a fresh profile without one
// still opens (without a data source) instead of stopping at a step the user cannot get past.
TEST_F(HaulvaneStartupTest, FreshAdminProfileWithoutEnvironmentOpens) {
  auto startup = Begin(editions::HaulvaneApps::Admin(), true, Fakes(Composing()));
  ASSERT_TRUE(StepBecomes(*startup, StartStep::ChooseCompany));
  startup->Start()->ConnectAsync(install_.Host()).GetResult();
  ASSERT_TRUE(StepBecomes(*startup, StartStep::SignInNeeded));
  Click(*startup, "Sign in with Microsoft");
  ASSERT_TRUE(FramesUntil(*startup, [&] { return startup->App() != nullptr; }));
  EXPECT_EQ(builds_.size(), 1u);
  EXPECT_EQ(startup->App()->ConnectedEnvironment(), std::nullopt);
}

TEST(SceneContextTest, PostsToTheDispatcherTheSceneHasNow) {
  auto scene = std::make_shared<UiScene>();
  HaulvaneStartup::SceneContext context(scene);
  std::vector<std::string> ran;

  // No dispatcher: at once, on the caller.
  context.Post([&] { ran.push_back("inline"); });
  EXPECT_EQ(ran, std::vector<std::string>{"inline"});

  base::ServiceCollection first;
  auto startupDispatcher = FrameDispatcherRegistration::AddFrameDispatcher(first);
  std::shared_ptr<tirsane::FrameDispatcher> appDispatcher;
  {
    base::ServiceCollection second;
    appDispatcher = FrameDispatcherRegistration::AddFrameDispatcher(second);
  }
  scene->SetDispatcher(startupDispatcher);
  context.Refresh();
  context.Post([&] { ran.push_back("start"); });
  scene->SetDispatcher(appDispatcher);
  context.Refresh();
  context.Post([&] { ran.push_back("app"); });
  EXPECT_EQ(ran.size(), 1u);
  appDispatcher->Drain(nullptr);
  startupDispatcher->Drain(nullptr);
  EXPECT_EQ(ran, (std::vector<std::string>{"inline", "app", "start"}));

  // Once the window's dispatcher is gone there is no frame to run on: the work is dropped.
  std::weak_ptr<tirsane::FrameDispatcher> gone = appDispatcher;
  scene->SetDispatcher(nullptr);
  appDispatcher.reset();
  ASSERT_TRUE(gone.expired());
  context.Post([&] { ran.push_back("late"); });
  EXPECT_EQ(ran.size(), 3u);
}

}  // namespace
}  // namespace host
