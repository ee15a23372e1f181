/*
 * Checks the plain records for runs, schedules, agents, workflows and runners: their initial
 * values, the copies their methods return, and their exact JSON. The JSON is compared as a whole
 * string, so renaming, reordering or adding a member fails the test. The records hold no clock, so
 * the tests pass in fixed times.
 */
#include <gtest/gtest.h>

#include "base/wire/Context.h"
#include "modules/chat/contracts/AgentRunData.h"
#include "modules/chat/contracts/ChatAgentData.h"
#include "modules/chat/contracts/ChatScheduleData.h"
#include "modules/chat/contracts/RunnerData.h"
#include "modules/chat/contracts/WorkflowData.h"

namespace modules::chat {
namespace {

// Start and End lie five minutes apart, which is where the expected duration of 5 * 60 seconds
// comes from. Both are marked as UTC, and the expected JSON writes such times with a final Z.
const base::DateTime Start(2026, 3, 1, 9, 0, 0, base::DateTimeKind::Utc);
const base::DateTime End(2026, 3, 1, 9, 5, 0, base::DateTimeKind::Utc);

TEST(AgentRunData, StartEndAndDuration) {
  AgentRunData run = AgentRunData::Start("r1", "a1", "Running a workflow", Start, AgentRunTrigger::Schedule);
  EXPECT_EQ(run.Status, AgentRunStatus::Running);
  EXPECT_TRUE(run.IsRunning());
  EXPECT_EQ(run.EndedUtc, std::nullopt);
  EXPECT_TRUE(run.Tasks->empty());
  EXPECT_EQ(run.UpdatedUtc, run.StartedUtc);
  EXPECT_EQ(run.Trigger, AgentRunTrigger::Schedule);
  // A run that has not ended is measured up to the time passed in.
  EXPECT_EQ(run.Duration(End).Ticks(), 5 * 60 * base::DateTime::TicksPerSecond);

  // Set so that the checks below can see End clearing it.
  run.Activity = "Reading a.txt";
  // End returns a changed copy and leaves run as it was, which is why the same run can be ended
  // again further down with another status.
  const AgentRunData failed = run.End(AgentRunStatus::Failed, "Workflow failed", End, "step 2");
  EXPECT_EQ(failed.FailingTask, "step 2");
  EXPECT_EQ(failed.Activity, std::nullopt);
  EXPECT_EQ(failed.EndedUtc, End);
  EXPECT_EQ(failed.UpdatedUtc, End);
  EXPECT_EQ(failed.Verb, "Workflow failed");
  EXPECT_FALSE(failed.IsRunning());
  // Once a run has ended, its own end time counts and the argument is ignored: asking in 2027
  // still gives five minutes.
  EXPECT_EQ(failed.Duration(base::DateTime(2027, 1, 1)), failed.Duration(End));

  // The failing task is passed here too, but it is kept only for a failed run.
  const AgentRunData done = run.End(AgentRunStatus::Done, "Ran a workflow", End, "step 2");
  EXPECT_EQ(done.FailingTask, std::nullopt);
  EXPECT_EQ(done.Activity, std::nullopt);
}

TEST(AgentRunData, TheComputedMemberIsWrittenLast) {
  base::wire::Context context("ChatTest", {});
  AgentRunData run = AgentRunData::Start("r1", "", "v", Start, AgentRunTrigger::Manual);
  // 5,000,000,000 is above the 32-bit limit of 4,294,967,295, so the token count must be held and
  // written as a wider integer.
  run.Tasks = base::wire::MakeList<AgentRunTask>({{"step", 2, 5'000'000'000, true}});
  const std::string json = context.Serialize(run);
  // Status and trigger are written as numbers, and missing values as null rather than left out.
  // The run's own toolUses and tokens stay 0 although the task has some, because assigning Tasks
  // does not add them up.
  EXPECT_EQ(
      json,
      R"({"id":"r1","agentId":"","startedUtc":"2026-03-01T09:00:00Z","status":0,"trigger":0,)"
      R"("projectId":null,"sessionId":null,"runnerId":null,"scheduleId":null,"workflowId":null,)"
      R"("activity":null,"recentPaths":[],"endedUtc":null,"verb":"v",)"
      R"("tasks":[{"name":"step","toolUses":2,"tokens":5000000000,"done":true}],"toolUses":0,"tokens":0,)"
      R"("failingTask":null,"updatedUtc":"2026-03-01T09:00:00Z","output":null,"isRunning":true})");
  // The computed isRunning is in the text being read, so reading must accept it and still produce
  // an equivalent record.
  const AgentRunData back = context.Deserialize<AgentRunData>(json);
  EXPECT_TRUE(AgentRunData::Wire().Equivalent(&run, &back));
}

TEST(ChatScheduleData, TheSixConstructorMembersAndTheRestsInitialValues) {
  // Only these six values are given; the checks that follow pin down what the other members start
  // with.
  const ChatScheduleData schedule{"s1", "a1", "Summarise", ScheduleCadence::Weekly, Start, Start};
  EXPECT_EQ(schedule.Name, "");
  EXPECT_EQ(schedule.IntervalMinutes, 60);
  EXPECT_EQ(schedule.DayOfWeek, base::DayOfWeek::Monday);
  EXPECT_EQ(schedule.TimeOfDay, base::TimeOnly(2, 0));
  EXPECT_EQ(schedule.Mode, ChatInteractionMode::Plan);
  EXPECT_TRUE(schedule.Enabled);
  EXPECT_EQ(schedule.ProjectId, std::nullopt);

  base::wire::Context context("ChatTest", {});
  // The enums are stored as numbers, here 2 for Weekly, 1 for Monday and 2 for Plan, so changing
  // the order of their values would change the meaning of stored schedules.
  EXPECT_EQ(
      context.Serialize(schedule),
      R"({"id":"s1","agentId":"a1","prompt":"Summarise","cadence":2,"createdUtc":"2026-03-01T09:00:00Z",)"
      R"("updatedUtc":"2026-03-01T09:00:00Z","name":"","projectId":null,"runnerId":null,)"
      R"("intervalMinutes":60,"dayOfWeek":1,"timeOfDay":"02:00:00","mode":2,"enabled":true})");
  int constructorMembers = 0;
  // Adds 1 for each member that is not marked as set while built, which leaves the constructor
  // members.
  for (const auto& member : ChatScheduleData::Wire().Members()) constructorMembers += !member.SetWhileBuilt;
  EXPECT_EQ(constructorMembers, 6);
}

TEST(ChatRecords, AgentsWorkflowsAndRunners) {
  const ChatAgentData agent = ChatAgentData::Create("a1", "Helper", Start);
  EXPECT_EQ(agent.Instructions, "");
  EXPECT_EQ(agent.Model, "");
  EXPECT_FALSE(agent.SolutionTools || agent.FolderTools);
  EXPECT_EQ(agent.UpdatedUtc, Start);
  EXPECT_EQ(agent.ToolGrants, nullptr);
  // A new agent has an empty list of projects, while its tool grants, skills and module tools are
  // null. Empty and null are different states here and must not be merged.
  EXPECT_TRUE(agent.ProjectIds && agent.ProjectIds->empty());
  EXPECT_EQ(agent.SkillIds, nullptr);
  EXPECT_EQ(agent.ModuleTools, nullptr);
  EXPECT_TRUE(agent.Enabled);
  EXPECT_EQ(agent.RunnerId, std::nullopt);

  const WorkflowData workflow{"w1", "Nightly", "{}", Start, Start};
  EXPECT_EQ(workflow.Description, "");
  // An empty description leaves two spaces before the closing brace, and the dates are written
  // month first.
  EXPECT_EQ(workflow.ToString(),
            "WorkflowData { Id = w1, Name = Nightly, Document = {}, CreatedUtc = 03/01/2026 09:00:00, "
            "UpdatedUtc = 03/01/2026 09:00:00, Description =  }");

  const RunnerData local = RunnerData::Local("http://127.0.0.1:8710", Start);
  EXPECT_EQ(local, (RunnerData{"local", "This machine", "http://127.0.0.1:8710", Start}));
  EXPECT_EQ(RunnerData{}.UpdatedUtc, base::DateTime());
}

// The replacement needs both the id "local" and a name that is missing, empty or "This Mac". A
// chosen name such as "Workbench" stays, and the runner "ci" keeps "This Mac". With no name at
// all, "ci" shows an empty text.
TEST(RunnerData, TheLocalRunnersOldDefaultNameReadsThisMachine) {
  struct Case {
    std::optional<std::string> id;
    std::optional<std::string> name;
    std::string shown;
  };
  const Case cases[] = {{"local", "This Mac", "This machine"}, {"local", std::nullopt, "This machine"},
                        {"local", "", "This machine"},         {"local", "Workbench", "Workbench"},
                        {"ci", "This Mac", "This Mac"},        {"ci", std::nullopt, ""}};
  for (const Case& c : cases) {
    const RunnerData runner{c.id, c.name, std::nullopt};
    EXPECT_EQ(runner.ShownName(), c.shown) << c.id.value_or("") << " " << c.name.value_or("(none)");
    // Only what is drawn changes; the stored record keeps its name.
    EXPECT_EQ(runner.DisplayName, c.name);
  }
}

}  // namespace
}  // namespace modules::chat
