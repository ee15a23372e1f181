/*
 * Seeds a chat folder with linked records, walks the whole admin edition over it without a window,
 * then judges the walk by what it leaves on disk. The seeding host writes through IChatStore and
 * is gone before the walk opens the same profile folder. The walk's exit code, its text report and
 * its PNG files are checked first, and a fresh host then reads the runs back. The records refer to
 * each other by plain string ids, so an id changed in one place must be changed in all.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "ChatModuleFixture.h"
#include "base/DateTimeOffset.h"
#include "base/Files.h"
#include "host/HostThread.h"
#include "host/TestFolder.h"
#include "host/walk/ScreenWalk.h"
#include "modules/chat/contracts/AgentRunData.h"
#include "modules/chat/contracts/ChatAgentData.h"
#include "modules/chat/contracts/ChatProjectData.h"
#include "modules/chat/contracts/ChatScheduleData.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/contracts/RunnerData.h"
#include "modules/chat/contracts/StoredRecords.h"
#include "support/ScriptedInstall.h"
#include "support/editions/AdminEdition.h"

namespace modules::chat {
namespace {

using test_support::AdminEdition;

// Every seeded time is counted back from AdminEdition::Now(), so the records keep their distances
// from one another: 60 * 24 * 7 minutes puts the creation stamps seven days back.
base::DateTime WalkMinutesAgo(int minutes) {
  return base::DateTimeOffset::FromSystemClock(AdminEdition::Now() - std::chrono::minutes(minutes))
      .UtcDateTime();
}

// A chat folder as someone who uses agents keeps it: a project, two agents (one writing into the
// project, one global and read-only), a nightly schedule, a second runner, and two runs: the dispatcher
// still planning in a chat, the auditor's scheduled run that failed overnight.
void SeedWalkChat(const std::filesystem::path& dataDir) {
  module_test::ChatHost seeding(dataDir, WalkMinutesAgo(0));
  auto store = seeding.Provider().GetRequiredService<IChatStore>();
  const base::DateTime created = WalkMinutesAgo(60 * 24 * 7);
  // Each save is waited for, so the records are stored one after another and all of them before
  // the function returns.
  store->SaveProjectAsync(ChatProjectData::Create("p1", "Rotterdam lane", created), {}).Wait();

  ChatAgentData dispatcher = ChatAgentData::Create("a1", "Dispatcher", created);
  dispatcher.Instructions =
      "Plans tomorrow's container moves across the Rotterdam terminals and books the slots.";
  dispatcher.Model = "gpt-4o";
  dispatcher.ToolGrants = TextListOf({"read_file", "list_files", "write_file", "render_form"});
  dispatcher.ProjectIds = TextListOf({"p1"});
  ChatAgentData auditor = ChatAgentData::Create("a2", "Invoice auditor", created);
  auditor.Instructions = "Checks yesterday's invoices against the rate cards and lists what does not match.";
  auditor.ToolGrants = TextListOf({"read_file", "list_files"});
  // The braced list copies both agents, so every field has to be set above this line to be saved.
  for (const ChatAgentData& agent : {dispatcher, auditor}) store->SaveAgentAsync(agent, {}).Wait();

  RunnerData buildBox{"ci", "Build box", "http://127.0.0.1:9"};
  buildBox.UpdatedUtc = created;
  store->SaveRunnerAsync(buildBox, {}).Wait();
  ChatScheduleData nightly{"sch1",  "a2",   "Audit yesterday's invoices.", ScheduleCadence::Daily,
                           created, created};
  nightly.Name = "Nightly audit";
  nightly.RunnerId = "ci";
  store->SaveScheduleAsync(nightly, {}).Wait();

  // Nothing here ends this run, so it is stored as running, which the test checks again after the
  // walk.
  AgentRunData planning = AgentRunData::Start("r1", "a1", "Plans tomorrow's container moves",
                                              WalkMinutesAgo(4), AgentRunTrigger::Manual);
  planning.SessionId = "s1";
  planning.ProjectId = "p1";
  planning.RunnerId = "local";
  // The tasks add up to the run's totals below: 3 + 1 gives 4 tool uses, and 1200 + 800 gives 2000
  // tokens.
  planning.Tasks = base::wire::MakeList(
      std::vector<AgentRunTask>{{"Read the bookings", 3, 1200, true}, {"Draft the plan", 1, 800, false}});
  planning.ToolUses = 4;
  planning.Tokens = 2000;
  planning.Activity = "Checking terminal slots";
  planning.RecentPaths = TextListOf({"plans/2025-03-15.md"});
  planning.UpdatedUtc = WalkMinutesAgo(1);
  // Started 446 minutes ago and ended 445 minutes ago, so the failed run lasted one minute.
  AgentRunData audit =
      AgentRunData::Start("r2", "a2", "Audits yesterday's invoices", WalkMinutesAgo(7 * 60 + 26),
                          AgentRunTrigger::Manual)
          .End(AgentRunStatus::Failed, "Audits yesterday's invoices", WalkMinutesAgo(7 * 60 + 25),
               std::string("the rate card for lane 4 is missing"));
  audit.ScheduleId = "sch1";
  audit.RunnerId = "ci";
  audit.ToolUses = 2;
  audit.Tokens = 12400;
  for (const AgentRunData& run : {planning, audit}) store->SaveRunAsync(run, {}).Wait();
}

// The admin edition walked headless over a chat folder that has agents and runs: the agents and runs
// screens draw them, not their empty states.
TEST(ChatWalkTest, AgentsAndRunsDrawTheStoredOnes) {
  host_tests::TestHome home;
  host_tests::TestFolder folder;
  test_support::ScriptedInstall install;
  const std::filesystem::path profile = folder.Path() / "profile";
  SeedWalkChat(profile);
  const std::filesystem::path out = std::filesystem::path(QX_TEST_OUTPUT_DIR) / "chat-walk";
  // Clears the output of an earlier run, whose report and pictures could otherwise satisfy the
  // checks below; a folder that does not exist is no error.
  std::filesystem::remove_all(out);

  const int code = host::HostThread::RunOnDedicatedThread<int>([&] {
    return host::ScreenWalk::RunAsync(AdminEdition::With({}), AdminEdition::Options(profile), out.string(),
                                      AdminEdition::Extensions(), AdminEdition::RelayTo(install));
  });
  EXPECT_EQ(code, 0);
  const std::string report = base::Files::ReadAllText(out / host::ScreenWalk::ReportFileName);
  // Searches the report for the whole edition, so a failure on a page outside the chat fails this
  // test too.
  EXPECT_EQ(report.find("FAILED"), std::string::npos) << report;
  // The two spaces after the page name keep a longer name with the same beginning from matching.
  for (const char* page : {"Agents", "Runs"})
    EXPECT_NE(report.find(std::string("ok      chat / ") + page + "  "), std::string::npos) << page;

  // The walk leaves the running run running: it is recent enough not to count as abandoned.
  module_test::ChatHost reading(profile);
  auto runs = reading.Provider().GetRequiredService<IChatStore>()->ListRunsAsync({}).Result();
  const auto planning = FindById(runs, "r1");
  // Stops the test here when the run is gone, before the pointer-like result is dereferenced.
  ASSERT_TRUE(planning);
  EXPECT_EQ(planning->Status, AgentRunStatus::Running);
  // Only the presence of the pictures is checked, not what they show.
  for (const char* png : {"chat--agents.png", "chat--runs.png"})
    EXPECT_TRUE(std::filesystem::exists(out / png)) << png;
}

}  // namespace
}  // namespace modules::chat
