#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/Files.h"
#include "editions/HaulvaneApps.h"
#include "host/HostThread.h"
#include "host/TestFolder.h"
#include "host/composition/HaulvaneApp.h"
#include "host/composition/HostExtensions.h"
#include "host/composition/IHostedModule.h"
#include "host/composition/WalkCommand.h"
#include "host/walk/ScreenWalk.h"
#include "modules/accounting/support/AccountingInstall.h"
#include "modules/haulvane/support/HaulvaneModuleInstall.h"
#include "support/ScriptedInstall.h"
#include "support/editions/AdminEdition.h"
#include "support/editions/WalkPictures.h"

namespace haulvane_walk_test {
namespace {

using test_support::AdminEdition;

std::vector<std::string> HaulvanePngs(const std::filesystem::path& folder) {
  return test_support::WalkPictures(folder, "haulvane-");
}

// The report's milliseconds for one screen: "ok      haulvane / Quotes  ...  12.3 ms".
double MillisecondsOf(const std::string& report, const std::string& page) {
  const std::string head = "ok      haulvane / " + page + "  ";
  const auto at = report.find(head);
  if (at == std::string::npos) return -1;
  const auto end = report.find('\n', at);
  const std::string line = report.substr(at, end - at);
  const auto ms = line.rfind(" ms");
  if (ms == std::string::npos) return -1;
  auto start = line.rfind(' ', ms - 1);
  return std::stod(line.substr(start + 1, ms - start - 1));
}

// The user edition walked headless over the firm's scripted install: "New booking" opens the booking
// editor and the walk puts it away, so every later destination draws its own page with the firm's rows.
TEST(HaulvaneWalkTest, EveryHaulageScreenDrawsFromTheScriptedInstall) {
  host_tests::TestHome home;
  host_tests::TestFolder folder;
  test_support::ScriptedInstall install;
  haulvane_test::ScriptHaulvaneModule(install);
  accounting_test::ScriptAccounting(install);
  const std::filesystem::path out = std::filesystem::path(QX_TEST_OUTPUT_DIR) / "haulvane-walk";
  std::filesystem::remove_all(out);

  // Asked once the application is composed, this command is never walked: it only keeps sight of what
  // the composition made, so that the test can see that all of it goes with the walk.
  std::weak_ptr<const host::HaulvaneApp> composed;
  std::vector<std::pair<std::string, std::weak_ptr<host::IHostedModule>>> modules;
  host::HostExtensions extensions = AdminEdition::Extensions();
  host::WalkCommand watch;
  watch.Module = host::WalkCommand::HostKey;
  watch.Offered = [&](const host::HaulvaneApp& app) {
    composed = app.weak_from_this();
    for (const auto& module : app.Modules()) modules.emplace_back(module->Key(), module);
    return false;
  };
  extensions.WalkCommands.push_back(std::move(watch));

  const int result = host::HostThread::RunOnDedicatedThread<int>([&] {
    return host::ScreenWalk::RunAsync(editions::HaulvaneApps::User(),
                                      AdminEdition::Options(folder.Path() / "profile"), out.string(),
                                      std::move(extensions), AdminEdition::RelayTo(install));
  });
  // Nothing of the walk's composition outlives it: a module kept alive keeps its pages, and their
  // handlers hear what later compositions do.
  ASSERT_FALSE(modules.empty());
  EXPECT_TRUE(composed.expired());
  for (const auto& [key, module] : modules) EXPECT_TRUE(module.expired()) << key;

  const std::string report = base::Files::ReadAllText(out / host::ScreenWalk::ReportFileName);
  // Nothing fails, the host's surfaces as much as the firm's pages, and the walk says so.
  EXPECT_EQ(report.find("FAILED"), std::string::npos) << report;
  EXPECT_EQ(result, 0) << report;
  EXPECT_EQ(report.find("load    "), std::string::npos) << report;
  const std::vector<std::string> pages{
      "New booking", "Home",          "Dispatch", "Appointments", "Yard",           "Quotes",
      "Bookings",    "Orders",        "Billing",  "Containers",   "Equipment",      "Service area",
      "Lanes",       "Rates",         "Zones",    "Cities",       "Shipping lines", "Terminals",
      "Ports",       "Organizations", "Contacts", "Drivers",      "Settings"};
  std::vector<std::string> expected{"haulvane---landing-.png"};
  std::ostringstream figures;
  for (const auto& page : pages) {
    EXPECT_NE(report.find("ok      haulvane / " + page + "  "), std::string::npos) << page << "\n" << report;
    expected.push_back(host::ScreenWalk::FileNameOf("haulvane", page));
    figures << page << " " << MillisecondsOf(report, page) << " ms; ";
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(HaulvanePngs(out), expected);
  std::cout << "[ figures  ] " << figures.str() << "\n";

  // The editor stays on the one screen that opened it.
  const std::string editor = base::Files::ReadAllText(out / "haulvane--new-booking.png");
  for (const char* png : {"haulvane--home.png", "haulvane--bookings.png", "haulvane--dispatch.png"})
    EXPECT_NE(base::Files::ReadAllText(out / png), editor) << png;
}

}  // namespace
}  // namespace haulvane_walk_test
