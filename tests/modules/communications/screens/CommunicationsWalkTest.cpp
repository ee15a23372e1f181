/*
 * Runs the host's screen walk over a scripted install, then judges it by the exit code, the text
 * report and the images left in the output folder. The walk finishes before any of these files is
 * read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/Files.h"
#include "host/HostThread.h"
#include "host/TestFolder.h"
#include "host/walk/ScreenWalk.h"
#include "modules/communications/support/CommsInstall.h"
#include "support/ScriptedInstall.h"
#include "support/editions/AdminEdition.h"

namespace communications_test {
namespace {

using test_support::AdminEdition;

// The admin edition walked headless over the scripted install: every Communications destination is
// drawn once its data has arrived.
TEST(CommunicationsWalkTest, EveryDestinationDrawsFromTheScriptedInstall) {
  host_tests::TestHome home;
  host_tests::TestFolder folder;
  test_support::ScriptedInstall install;
  CommsInstall::Script(install);
  const std::filesystem::path out = std::filesystem::path(QX_TEST_OUTPUT_DIR) / "communications-walk";
  // Images left by an earlier run would satisfy the existence checks below even if this walk drew
  // nothing.
  std::filesystem::remove_all(out);

  // The lambda captures the install and the folder by reference, which works because the call
  // returns the exit code only once the walk is over.
  const int code = host::HostThread::RunOnDedicatedThread<int>([&] {
    return host::ScreenWalk::RunAsync(AdminEdition::With({}),
                                      AdminEdition::Options(folder.Path() / "profile"), out.string(),
                                      AdminEdition::Extensions(), AdminEdition::RelayTo(install));
  });
  EXPECT_EQ(code, 0);

  const std::string report = base::Files::ReadAllText(out / host::ScreenWalk::ReportFileName);
  EXPECT_EQ(report.find("FAILED"), std::string::npos) << report;
  EXPECT_EQ(report.find("load    communications"), std::string::npos) << report;
  // The spaces are part of the match: the two after the page name end it, so a longer name
  // starting the same way does not count.
  for (const char* page :
       {"Overview", "Message log", "Compose", "Channels", "Directory", "Reporting", "Settings"})
    EXPECT_NE(report.find(std::string("ok      communications / ") + page + "  "), std::string::npos) << page;
  // Eight images for seven destinations, as the landing view gets its own.
  for (const char* png :
       {"communications---landing-.png", "communications--overview.png", "communications--compose.png",
        "communications--directory.png", "communications--settings.png", "communications--message-log.png",
        "communications--channels.png", "communications--reporting.png"})
    EXPECT_TRUE(std::filesystem::exists(out / png)) << png;
  // The list pages draw themselves, not the overview they replaced.
  const std::string overview = base::Files::ReadAllText(out / "communications--overview.png");
  // Compares whole file contents, so a page that left the overview on screen would show up as an
  // identical image.
  for (const char* png :
       {"communications--message-log.png", "communications--channels.png", "communications--reporting.png"})
    EXPECT_NE(base::Files::ReadAllText(out / png), overview) << png;
}

}  // namespace
}  // namespace communications_test
