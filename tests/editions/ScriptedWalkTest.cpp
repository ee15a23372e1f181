#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/Files.h"
#include "editions/ProbeModule.h"
#include "host/HostThread.h"
#include "host/TestFolder.h"
#include "host/walk/ScreenWalk.h"
#include "support/ScriptedInstall.h"
#include "support/editions/AdminEdition.h"

namespace editions_tests {
namespace {

using test_support::AdminEdition;

// The screen walk over the admin edition with a test-only module whose "Orders" page loads over a
// scripted install that holds the answer back, and whose "Confirm" row opens a dialog.
TEST(ScriptedWalkTest, WaitsForEachPageAndClosesTheDialogsItOpened) {
  host_tests::TestHome home;
  host_tests::TestFolder folder;
  test_support::ScriptedInstall install;
  auto held = install.Hold("probe", "IOrders", "ListAsync", {200, R"({"value":[1,2,3]})"});
  auto log = std::make_shared<ProbeLog>();
  const std::filesystem::path out = std::filesystem::path(QX_TEST_OUTPUT_DIR) / "scripted-walk";
  std::filesystem::remove_all(out);

  std::thread walk([&] {
    int code = host::HostThread::RunOnDedicatedThread<int>([&] {
      return host::ScreenWalk::RunAsync(AdminEdition::With({ProbeModule::Composition("probe", log)}),
                                        AdminEdition::Options(folder.Path() / "profile"), out.string(),
                                        AdminEdition::Extensions(), AdminEdition::RelayTo(install));
    });
    EXPECT_EQ(code, 0);
  });
  // The walk reached the page and waits for its answer rather than drawing it half loaded.
  const bool asked = held->WaitUntilAsked(std::chrono::seconds(30));
  if (asked) std::this_thread::sleep_for(std::chrono::milliseconds(200));
  for (const auto& line : log->DrawnCopy()) EXPECT_NE(line.rfind("Orders:", 0), 0u) << line;
  held->Release();
  walk.join();
  EXPECT_TRUE(asked);
  EXPECT_EQ(log->FaultsCopy(), std::vector<std::string>{});

  std::vector<std::string> drawn;
  for (const auto& line : log->DrawnCopy()) {
    // Five renders a screen: each distinct drawing once, in order of first appearance.
    if (std::find(drawn.begin(), drawn.end(), line) == drawn.end()) drawn.push_back(line);
  }
  // "Orders" never drew half loaded, and the dialog "Confirm" opened was gone before "After" drew.
  EXPECT_EQ(drawn,
            (std::vector<std::string>{"(landing): Probe probe (0 dialogs)", "Orders: 3 orders (0 dialogs)",
                                      "Confirm: Confirm (1 dialogs)", "After: After (0 dialogs)"}));

  const std::string report = base::Files::ReadAllText(out / host::ScreenWalk::ReportFileName);
  EXPECT_NE(report.find("ok      probe / Orders  "), std::string::npos) << report;
  EXPECT_EQ(report.find("FAILED"), std::string::npos) << report;
  for (const char* png : {"home---landing-.png", "probe---landing-.png", "probe--overview.png",
                          "probe--orders.png", "probe--confirm.png", "probe--after.png"})
    EXPECT_TRUE(std::filesystem::exists(out / png)) << png;
}

}  // namespace
}  // namespace editions_tests
