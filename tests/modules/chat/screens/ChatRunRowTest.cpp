/*
 * Maps stored runs to list rows through RunRows::Map and compares the texts and flags that a row
 * shows. The first test varies which ids resolve in the lookups, the second which task an ended
 * run names as the failing one. Map takes the current time as an argument, so fixed Utc values
 * make the results repeatable.
 */
#include "modules/chat/screens/ChatRunRow.h"

#include <gtest/gtest.h>

#include "ChatModuleFixture.h"

namespace modules::chat {
namespace {

using module_test::Utc;

TEST(RunRows, OriginsAndNamesComeFromTheLookups) {
  // Agents, projects and runners are filled here. The schedule and workflow ids used below
  // therefore find nothing and bring out the fallback texts.
  RunLookups lookups;
  lookups.Agents =
      base::wire::MakeList(std::vector<ChatAgentData>{ChatAgentData::Create("a1", "Dispatcher", Utc(1))});
  lookups.Projects = base::wire::MakeList(
      std::vector<ChatProjectData>{ChatProjectData::Create("p1", "Rotterdam lane", Utc(1))});
  RunnerData local = RunnerData::Local("http://127.0.0.1:7311", Utc(1));
  lookups.Runners = base::wire::MakeList(std::vector<RunnerData>{local});

  AgentRunData chat = AgentRunData::Start("r1", "a1", "Plans the day", Utc(2), AgentRunTrigger::Manual);
  chat.SessionId = "s1";
  chat.RunnerId = local.Id;
  AgentRunData inProject = chat;
  // The project's name takes the place of "Chat" before the dot, while the session still gives
  // "from a chat" after it.
  inProject.ProjectId = "p1";
  AgentRunData scheduled = AgentRunData::Start("r2", "gone", "Nightly", Utc(2), AgentRunTrigger::Manual)
                               .End(AgentRunStatus::Failed, "Nightly", Utc(3), std::nullopt);
  scheduled.ScheduleId = "sch-gone";
  // Agent a1 is known, yet the row reads "(deleted workflow)": a workflow id goes before the
  // agent's name even when it finds nothing. With neither session nor schedule the origin stays
  // empty.
  AgentRunData workflow = AgentRunData::Start("r3", "a1", "Invoice run", Utc(2), AgentRunTrigger::Manual);
  workflow.WorkflowId = "wf-gone";

  struct Case {
    AgentRunData Run;
    std::string AgentName;
    std::string Origin;
    bool OriginIsSession;
    ChatRunOutcome Outcome;
  };
  const std::vector<Case> cases{
      {chat, "Dispatcher", "Chat · from a chat", true, ChatRunOutcome::Running},
      {inProject, "Dispatcher", "Rotterdam lane · from a chat", true, ChatRunOutcome::Running},
      {scheduled, "(deleted agent)", "Schedule · no session", false, ChatRunOutcome::Failed},
      {workflow, "(deleted workflow)", "", false, ChatRunOutcome::Running},
  };
  for (const Case& c : cases) {
    const ChatRunRow row = RunRows::Map(c.Run, lookups, Utc(4));
    EXPECT_EQ(row.AgentName, c.AgentName) << row.ToString();
    EXPECT_EQ(row.Origin, c.Origin) << row.ToString();
    EXPECT_EQ(row.OriginIsSession, c.OriginIsSession) << row.ToString();
    EXPECT_EQ(row.Outcome, c.Outcome) << row.ToString();
  }
  const ChatRunRow running = RunRows::Map(chat, lookups, Utc(4));
  EXPECT_EQ(running.Runner, local.DisplayName.value_or(""));
  EXPECT_EQ(running.Finished, "");
  // Started at Utc(2) and mapped at Utc(4): a run without an end is measured against the time
  // passed in.
  EXPECT_GT(running.Elapsed.count(), 0);
  EXPECT_FALSE(RunRows::Map(scheduled, lookups, Utc(4)).Finished.empty());
}

// A stored task is only "done"; the run says which one it failed at. Only that task of a failed run
// reads as failed (the last of that name: a loop runs a step again), nothing in a run that ended well or
// was skipped.
TEST(RunRows, TheTaskARunFailedAtReadsFailed) {
  auto task = [](const char* name) {
    AgentRunTask t;
    t.Name = std::string(name);
    t.Done = true;
    return t;
  };
  AgentRunData run = AgentRunData::Start("r1", "", "Running Triage", Utc(1), AgentRunTrigger::Manual);
  run.WorkflowId = "wf";
  run.Tasks =
      base::wire::MakeList(std::vector<AgentRunTask>{task("Classify"), task("Spam?"), task("Classify")});
  struct Case {
    const char* Name;
    AgentRunStatus Status;
    std::optional<std::string> FailingTask;
    // One flag per stored task, in order. "Classify" is stored at 0 and 2, so failing there gives
    // false, false, true.
    std::vector<bool> Failed;
  };
  const Case cases[] = {
      {"failed at the repeated step", AgentRunStatus::Failed, "Classify", {false, false, true}},
      {"failed at the middle step", AgentRunStatus::Failed, "Spam?", {false, true, false}},
      {"failed at something that is no task",
       AgentRunStatus::Failed,
       "stopped after 50 steps",
       {false, false, false}},
      {"ended well", AgentRunStatus::Done, std::nullopt, {false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const ChatRunRow row =
        RunRows::Map(run.End(c.Status, "Workflow failed", Utc(2), c.FailingTask), {}, Utc(3));
    // Ends the test on another size, since the loop below indexes three entries.
    ASSERT_EQ(row.Tasks.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(row.Tasks[i].Failed, c.Failed[i]) << i;
      // The task that reads as failed keeps Done too, so Done alone does not tell success.
      EXPECT_TRUE(row.Tasks[i].Done) << i;
    }
  }
}

}  // namespace
}  // namespace modules::chat
