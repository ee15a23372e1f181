/*
 * Runs the admin edition against a scripted install and checks that monitoring is wired in from
 * end to end. A warning logged through the app's own logger factory has to reach the install as an
 * IngestAsync call, which the helpers find among the recorded calls by the start of its message.
 * Sending happens apart from the logging call, so tests wait for arrivals instead of reading at
 * once. The remaining tests cover the user edition's module list and a screen walk that leaves a
 * picture of each monitor screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/Files.h"
#include "base/ServiceProvider.h"
#include "base/logging/ILogger.h"
#include "base/logging/ILoggerFactory.h"
#include "editions/HaulvaneApps.h"
#include "host/HostThread.h"
#include "host/TestFolder.h"
#include "host/composition/HaulvaneApp.h"
#include "host/walk/ScreenWalk.h"
#include "modules/monitor/contracts/Fault.h"
#include "modules/monitor/screens/MonitorHostedModule.h"
#include "modules/monitor/support/ScriptedMonitor.h"
#include "support/editions/AdminEdition.h"

namespace modules::monitor {
namespace {

using namespace monitor_screens_test;
using test_support::AdminEdition;

// Keeps the order of app.Modules(), which the rail test relies on.
std::vector<std::string> RailLabels(const host::HaulvaneApp& app) {
  std::vector<std::string> labels;
  for (const auto& module : app.Modules()) labels.push_back(module->Label());
  return labels;
}

// The faults the install received whose message begins with `start`: the other modules of the edition,
// which this install does not script, report their own failed loads as faults too.
std::vector<Fault> FaultsStarting(const test_support::FakeInstall& install, std::string_view start) {
  std::vector<Fault> faults;
  for (const auto& call : CallsOf(install, "IngestAsync")) {
    auto fault = Argument<Fault>(call, "fault");
    if (fault.Message.starts_with(start)) faults.push_back(std::move(fault));
  }
  return faults;
}

// Waits until `count` faults beginning with `start` have arrived, or ten seconds.
std::vector<Fault> AwaitFaults(const test_support::FakeInstall& install, std::string_view start,
                               std::size_t count) {
  // A steady clock is used so that a change of the system time cannot stretch or cut the wait.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (FaultsStarting(install, start).size() < count && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // Reads the calls once more, so the result may hold more than `count` faults, or fewer after a
  // timeout. Callers have to check the size themselves.
  return FaultsStarting(install, start);
}

TEST(MonitorCompositionTest, TheAdminEditionShowsMonitoringAndCapturesWarnings) {
  host_tests::TestHome home;
  host_tests::TestFolder folder;
  test_support::ScriptedInstall install(MonitorAnswers());
  // Scripted before Compose, because other modules may already report faults while the app starts.
  // The app is also declared after the install and the folder, so it is destroyed before them.
  install.OnCall("monitor", "IFaultIngest", "IngestAsync", test_support::Reply{200, R"({"value":null})"});
  auto app = AdminEdition::Compose(AdminEdition::With({}), AdminEdition::Options(folder.Path() / "profile"),
                                   AdminEdition::RelayTo(install));
  AdminEdition::WaitIdle(*app);

  // Home first, then the modules in manifest order: Monitoring after Administration when that shows.
  const auto labels = RailLabels(*app);
  // Fatal, since front() on an empty list would be undefined.
  ASSERT_GE(labels.size(), 2u);
  EXPECT_EQ(labels.front(), "Home");
  const auto monitoring = std::find(labels.begin(), labels.end(), "Monitoring");
  ASSERT_NE(monitoring, labels.end());
  const auto administration = std::find(labels.begin(), labels.end(), "Administration");
  // The order is checked only when Administration is on the rail; its absence is not a failure
  // here.
  if (administration != labels.end()) {
    EXPECT_LT(administration, monitoring);
  }
  // One module instance behind both registrations.
  auto module = app->Services()->GetRequiredService<MonitorHostedModule>();
  // Compares shared pointers, so an equal but separate second instance would fail.
  EXPECT_NE(std::find(app->Modules().begin(), app->Modules().end(), module), app->Modules().end());
  for (const auto& [loaded, failure] : app->LoadFailures()) EXPECT_NE(loaded, "monitor");

  auto logger =
      app->Services()->GetRequiredService<base::ILoggerFactory>()->CreateLogger("Quarnix.Tests.Probe");
  // The placeholder must be filled in before sending: the install is expected to get "about the
  // scale", not "{Thing}".
  logger->LogWarning("The probe warned about {Thing}", std::string("the scale"));
  const auto ingested = AwaitFaults(install, "The probe warned", 1);
  ASSERT_EQ(ingested.size(), 1u);
  const auto& fault = ingested[0];
  EXPECT_EQ(fault.Origin.App, "Quarnix Admin");
  EXPECT_EQ(fault.Level, FaultLevel::Warning);
  EXPECT_EQ(fault.Message, "The probe warned about the scale");
  EXPECT_FALSE(fault.Id.empty());
  app->Dispose();
}

TEST(MonitorCompositionTest, AFailingIngestDoesNotFeedItself) {
  host_tests::TestHome home;
  host_tests::TestFolder folder;
  test_support::ScriptedInstall install(MonitorAnswers());
  // The install records a call even when it answers with a fault, so failed sends can still be
  // counted.
  install.OnCall("monitor", "IFaultIngest", "IngestAsync", FaultReply("unreachable", "The install is down."));
  auto app = AdminEdition::Compose(AdminEdition::With({}), AdminEdition::Options(folder.Path() / "profile"),
                                   AdminEdition::RelayTo(install));
  AdminEdition::WaitIdle(*app);
  auto logger =
      app->Services()->GetRequiredService<base::ILoggerFactory>()->CreateLogger("Quarnix.Tests.Probe");
  for (int i = 0; i < 3; ++i) logger->LogWarning("Warning {Number}", i);
  EXPECT_EQ(AwaitFaults(install, "Warning ", 3).size(), 3u);
  // A failed send is reported aside, never logged again: no fault about the failed sends arrives.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  app->Dispose();
  // Counted again after Dispose, so a fault sent twice or flushed late would push the number past
  // three.
  EXPECT_EQ(FaultsStarting(install, "Warning ").size(), 3u);
  // Looks through all ingested faults, not just those starting with "Warning ", because a report
  // about a failed send would start differently.
  for (const auto& call : CallsOf(install, "IngestAsync"))
    EXPECT_EQ(Argument<Fault>(call, "fault").Message.find("could not be written"), std::string::npos);
}

TEST(MonitorCompositionTest, TheUserEditionListsMonitorAsAClientOnly) {
  EXPECT_NO_THROW(editions::HaulvaneApps::User().Validate());
  const auto user = editions::HaulvaneApps::User();
  bool headless = false;
  // Accumulates with or, so one match anywhere in the list is enough and later entries cannot undo
  // it.
  for (const auto& composition : user.HeadlessModules()) headless = headless || composition.Key == "monitor";
  EXPECT_TRUE(headless);
}

// The walk over the admin edition with the install answering two apps, seven days and twelve groups.
TEST(MonitorCompositionTest, TheScreenWalkDrawsEveryMonitorScreen) {
  host_tests::TestHome home;
  host_tests::TestFolder folder;
  test_support::ScriptedInstall install(MonitorAnswers());
  install.OnCall("monitor", "IFaultIngest", "IngestAsync", test_support::Reply{200, R"({"value":null})"});
  const std::filesystem::path out = std::filesystem::path(QX_TEST_OUTPUT_DIR) / "monitor-walk";
  // Clears the pictures of an earlier run, which would otherwise satisfy the existence checks
  // below.
  std::filesystem::remove_all(out);
  // The walk gets a thread of its own, and the call hands back its exit code, so the report is
  // read after the walk has ended. That is also why the lambda can capture locals by reference.
  const int code = host::HostThread::RunOnDedicatedThread<int>([&] {
    return host::ScreenWalk::RunAsync(AdminEdition::With({}),
                                      AdminEdition::Options(folder.Path() / "profile"), out.string(),
                                      AdminEdition::Extensions(), AdminEdition::RelayTo(install));
  });
  EXPECT_EQ(code, 0);
  const std::string report = base::Files::ReadAllText(out / host::ScreenWalk::ReportFileName);
  EXPECT_EQ(report.find("FAILED"), std::string::npos) << report;
  // File names join module and screen with "--" and turn other characters into "-", so "(landing)"
  // becomes "-landing-" and the file "monitor---landing-.png".
  for (const char* png : {"monitor---landing-.png", "monitor--overview.png", "monitor--faults.png",
                          "monitor--alerts.png", "monitor--settings.png"})
    EXPECT_TRUE(std::filesystem::exists(out / png)) << png;
  std::cout << report;
}

}  // namespace
}  // namespace modules::monitor
