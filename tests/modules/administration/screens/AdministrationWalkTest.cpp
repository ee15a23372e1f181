/*
 * Walks the whole admin edition against a fake platform and checks both the written report and the
 * set of administration pictures. Walk empties its output folder, runs the screens and returns the
 * report text, and the picture helper then reads the same folder, so both calls in a test must
 * name the same one. The tests differ in what the stored platform address leads to: full answers,
 * nothing listening, or a refused account.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/Files.h"
#include "host/HostThread.h"
#include "host/TestFolder.h"
#include "host/settings/HostSettingKeys.h"
#include "host/settings/ProfileHostSettings.h"
#include "host/walk/ScreenWalk.h"
#include "support/FakePlatform.h"
#include "support/ScriptedInstall.h"
#include "support/editions/AdminEdition.h"
#include "support/editions/WalkPictures.h"

namespace modules::administration {
namespace {

using test_support::AdminEdition;
using test_support::FakePlatform;

// The screen walk of the admin edition on an isolated profile allowed to reach remote, whose host
// settings name the platform, over a scripted install; its report and pictures go to
// test-output/<folder>.
std::string Walk(const std::string& folder, const std::optional<std::string>& platformUrl) {
  host_tests::TestHome home;
  host_tests::TestFolder profile;
  test_support::ScriptedInstall install;
  auto options = AdminEdition::Options(profile.Path() / "profile");
  options.AllowRemote = true;
  auto settings = host::ProfileHostSettings::For(options);
  // The walk receives only the options, so the address and the environment go into that profile's
  // settings before it starts.
  settings->Set(host::HostSettingKeys::PlatformUrl, platformUrl);
  settings->Set(host::HostSettingKeys::LastAdministrationEnvironment, std::string(FakePlatform::MainId));
  const std::filesystem::path out = std::filesystem::path(QX_TEST_OUTPUT_DIR) / folder;
  // The tests compare the exact set of pictures, so one left by an earlier run would make them
  // fail.
  std::filesystem::remove_all(out);
  // The lambda captures locals by reference, which holds because this call waits for the exit code
  // before Walk goes on.
  const int code = host::HostThread::RunOnDedicatedThread<int>([&] {
    return host::ScreenWalk::RunAsync(AdminEdition::With({}), options, out.string(),
                                      AdminEdition::Extensions(), AdminEdition::RelayTo(install));
  });
  EXPECT_EQ(code, 0);
  return base::Files::ReadAllText(out / host::ScreenWalk::ReportFileName);
}

std::vector<std::string> AdministrationPngs(const std::string& folder) {
  return test_support::WalkPictures(std::filesystem::path(QX_TEST_OUTPUT_DIR) / folder, "administration-");
}

TEST(AdministrationWalk, DrawsEveryScreenOfAnOpenPlatform) {
  FakePlatform platform;
  const std::string report = Walk("administration-walk", platform.BaseAddress());
  EXPECT_EQ(report.find("FAILED"), std::string::npos) << report;
  std::vector<std::string> expected{"administration---landing-.png"};
  for (const char* page :
       {"overview", "environments", "agents", "model-endpoints", "jobs", "storage", "activity", "teams",
        "business-units", "users", "assignments", "api-keys", "security", "settings"})
    expected.push_back(std::string("administration--") + page + ".png");
  // The vectors are compared element by element, so order counts. The landing picture sorts first
  // because '-' comes before the letters.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(AdministrationPngs("administration-walk"), expected);
  EXPECT_NE(report.find("ok      administration / Environments"), std::string::npos) << report;
}

TEST(AdministrationWalk, WithNothingListeningOnlySettingsRemains) {
  std::string address;
  {
    // The address is copied out before the fake is destroyed at the end of the block, leaving a
    // well-formed address with no server behind it.
    FakePlatform gone;
    address = gone.BaseAddress();
  }
  const std::string report = Walk("administration-walk-no-edition", address);
  EXPECT_EQ(report.find("FAILED"), std::string::npos) << report;
  EXPECT_EQ(AdministrationPngs("administration-walk-no-edition"),
            (std::vector<std::string>{"administration---landing-.png", "administration--settings.png"}));
}

TEST(AdministrationWalk, ARefusedAccountDrawsTheLockedPage) {
  FakePlatform platform;
  platform.On("GET", "/me", test_support::Reply{403, ""});
  const std::string report = Walk("administration-walk-locked", platform.BaseAddress());
  EXPECT_EQ(report.find("FAILED"), std::string::npos) << report;
  // One landing picture plus the 14 pages listed in the first test: a refused account still gets
  // the full set, not the two left when nothing listens.
  EXPECT_EQ(AdministrationPngs("administration-walk-locked").size(), 15u);
}

}  // namespace
}  // namespace modules::administration
