/*
 * Checks that three ways of writing a host setting report a failed write as text instead of
 * throwing. The test composes the admin services, a scene with the host shell, the app bar, an
 * environment context and the settings store over one profile, and only then puts a folder where
 * the settings file belongs. Each writer is a function returning what its own road reported, so
 * one loop can hold them all to the same sentence.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/ServiceCollection.h"
#include "base/ServiceProvider.h"
#include "base/http/HttpClient.h"
#include "editions/HaulvaneApps.h"
#include "editions/ProfileEnvironmentMemory.h"
#include "host/TestFolder.h"
#include "host/composition/CompositionFakes.h"
#include "host/composition/HaulvaneApp.h"
#include "host/root/HaulvaneAppComposition.h"
#include "host/settings/IHostSettingsStore.h"
#include "host/settings/ProfileHostSettings.h"
#include "host/settings/SettingsStore.h"
#include "host/shell/AppBarWiring.h"
#include "host/shell/HaulvaneHostShell.h"
#include "host/start/InstallStart.h"
#include "modules/administration/services/EnvironmentContext.h"
#include "tirsane/controls/AppBar.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace host {
namespace {

// Every road that writes a host setting, over a profile whose settings file can no longer be written (a
// folder stands in its place, as when the profile was replaced): each says the failure where it was
// asked, and none throws into the window.
class HostSettingWritersTest : public ::testing::Test {
 protected:
  // The current theme is static state that outlives the fixture, so the one captured at
  // construction is put back and a switch made here doesn't reach later tests.
  ~HostSettingWritersTest() override { tirsane::Theme::SetCurrent(theme_); }

  HaulvaneAppOptions Options() const { return {folder_ / "profile", false, true}; }
  // A non-empty folder can't be opened for writing as a file, nor replaced by renaming a file over
  // it. The settings file must not exist yet: create_directories throws when a regular file
  // already holds that name.
  void Break() const {
    std::filesystem::create_directories(std::filesystem::path(Options().DataDir) /
                                        ProfileHostSettings::FileName / "in-the-way");
  }

  std::shared_ptr<tirsane::ThemeData> theme_ = tirsane::Theme::Current();
  host_tests::TestFolder folder_;
};

TEST_F(HostSettingWritersTest, EveryWriterSaysAFailedWriteWhereItWasAsked) {
  auto provider = HaulvaneAppComposition::BuildServices(editions::HaulvaneApps::Admin(), Options(),
                                                        std::make_shared<host_tests::FakeModule>("home"))
                      .BuildServiceProvider();
  auto settings = provider->GetRequiredService<IHostSettingsStore>();
  auto scene = std::make_shared<tirsane::UiScene>();
  auto shell = std::make_shared<HaulvaneHostShell>(
      std::vector<std::shared_ptr<IHostedModule>>{std::make_shared<host_tests::FakeModule>("home")});
  scene->SetRoot(shell);
  auto app = std::make_shared<HaulvaneApp>(scene, nullptr, shell, shell, Options().DataDir, nullptr, nullptr,
                                           provider);
  auto bar = AppBarWiring::Attach(
      app,
      std::make_shared<InstallStart>(true, Options(), std::make_shared<base::http::HttpClient>(),
                                     [](const InstallConnection&) { return nullptr; }),
      Options());
  modules::administration::EnvironmentContext environments(
      std::make_shared<editions::ProfileEnvironmentMemory>(settings));
  // Offered before the break, so that Choose("e1") has an entry to pick.
  environments.Offer(
      modules::administration::AdminEnvironments{modules::administration::AdminEnvironment{"e1", "Main"}});
  auto store = HaulvaneAppComposition::BuildSettingsStore(
      *HaulvaneAppComposition::BuildSettingsCatalog(*provider), *provider);
  Break();

  struct Writer {
    const char* name;
    std::function<std::string()> write;  // what the road said
  };
  const Writer writers[] = {
      {"the app bar's theme switch",
       [&] {
         // The toggle's result is read from the application's notice; with no notice, the empty
         // string fails the search in the loop.
         bar->ToggleTheme();
         return app->ProfileNotice() ? app->ProfileNotice()->Message : std::string();
       }},
      {"a settings row",
       [&] {
         // Setting the store comes first; the failure asked about here is that of the write back
         // to the profile, looked up by the setting's key.
         store->Set("host.environment", std::string("stg2"), SettingScope::User);
         return HaulvaneAppComposition::WriteBackMirroredKeys(*store, *settings)["host.environment"];
       }},
      {"the administration's environment selector",
       [&] {
         // The choice itself must still succeed; only remembering it fails, and that is reported
         // separately.
         EXPECT_TRUE(environments.Choose("e1"));
         return environments.Unremembered().value_or("");
       }},
  };
  for (const Writer& w : writers) {
    SCOPED_TRACE(w.name);
    std::string said;
    ASSERT_NO_THROW(said = w.write());
    // Only this part of the sentence is fixed, so any reason after the path may vary.
    EXPECT_NE(said.find("Could not write the file '" +
                        (std::filesystem::path(Options().DataDir) / ProfileHostSettings::FileName).string()),
              std::string::npos)
        << said;
  }
}

}  // namespace
}  // namespace host
