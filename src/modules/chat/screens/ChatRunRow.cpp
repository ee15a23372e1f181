#include "modules/chat/screens/ChatRunRow.h"

#include <algorithm>

#include "base/DateTimeFormat.h"
#include "base/RecordText.h"
#include "modules/chat/contracts/StoredRecords.h"
#include "modules/chat/services/ScheduleService.h"

namespace modules::chat {

std::string ChatRunRow::ToString() const {
  std::string tasks;
  for (const ChatActivityTask& task : Tasks) tasks += (tasks.empty() ? "" : ", ") + task.ToString();
  std::string paths;
  for (const std::string& path : LivePaths) paths += (paths.empty() ? "" : ", ") + path;
  return base::RecordText("ChatRunRow")
      .Add("Id", Id)
      .Add("AgentName", AgentName)
      .Add("Verb", Verb)
      .Add("Outcome", static_cast<std::int64_t>(Outcome))
      .Add("Origin", Origin)
      .Add("OriginIsSession", OriginIsSession)
      .Add("Runner", Runner)
      .Add("Tasks", "[" + tasks + "]")
      .Add("ToolUses", ToolUses)
      .Add("Tokens", Tokens)
      .Add("Elapsed", static_cast<std::int64_t>(Elapsed.count()))
      .Add("LiveLine", LiveLine)
      .Add("LivePaths", "[" + paths + "]")
      .Add("Finished", Finished)
      .Add("Retryable", Retryable)
      .Add("Output", Output)
      .Build();
}

// With agent "Scout", the verb "checked the logs" gives "Scout · checked the logs", while "Scout
// checked the logs" already holds the name and is returned as it is. If either part is empty, the
// other stands alone.
std::string ChatRunRow::Title() const {
  if (AgentName.empty() || Verb.find(AgentName) != std::string::npos) return Verb;
  return Verb.empty() ? AgentName : AgentName + " \u00b7 " + Verb;
}

ChatRunRow RunRows::Map(const AgentRunData& run, const RunLookups& lookups, base::DateTime now) {
  ChatRunRow row;
  row.Id = run.Id.value_or("");
  // A workflow id wins over an agent id, and an empty one counts as absent.
  if (run.WorkflowId && !run.WorkflowId->empty()) {
    const auto workflow = FindById(lookups.Workflows, *run.WorkflowId);
    row.AgentName = workflow && workflow->Name ? *workflow->Name : "(deleted workflow)";
  } else {
    const auto agent = FindById(lookups.Agents, run.AgentId.value_or(""));
    row.AgentName = agent && agent->Name ? *agent->Name : "(deleted agent)";
  }
  row.Verb = run.Verb.value_or("");
  switch (run.Status) {
    case AgentRunStatus::Running:
      row.Outcome = ChatRunOutcome::Running;
      break;
    case AgentRunStatus::Stopped:
      row.Outcome = ChatRunOutcome::Stopped;
      break;
    case AgentRunStatus::Failed:
      row.Outcome = ChatRunOutcome::Failed;
      break;
    // Any status but the three above is shown as done.
    default:
      row.Outcome = ChatRunOutcome::Done;
  }
  // A run with neither a session nor a schedule keeps an empty Origin, which no project filter
  // matches.
  row.OriginIsSession = run.SessionId.has_value();
  if (row.OriginIsSession) {
    const auto project = FindById(lookups.Projects, run.ProjectId.value_or(""));
    row.Origin = (project && project->Name ? *project->Name : std::string("Chat")) + " · from a chat";
  } else if (run.ScheduleId && !run.ScheduleId->empty()) {
    const auto schedule = FindById(lookups.Schedules, *run.ScheduleId);
    row.Origin = (schedule && schedule->Name ? *schedule->Name : std::string("Schedule")) + " · no session";
  }
  const auto runner = FindById(lookups.Runners, run.RunnerId.value_or(""));
  row.Runner = runner ? runner->ShownName() : std::string();
  if (run.Tasks)
    for (const AgentRunTask& task : *run.Tasks)
      row.Tasks.push_back({task.Name.value_or(""), task.ToolUses, task.Tokens, task.Done, false});
  // A stored task is only done or not; the run names the one it failed at. A step a loop ran again
  // failed the last time it ran.
  if (run.Status == AgentRunStatus::Failed && run.FailingTask) {
    // The search runs from the end: with tasks build, test, build and "build" as the failing one,
    // the third is marked and the first is left alone.
    const auto failed = std::find_if(row.Tasks.rbegin(), row.Tasks.rend(), [&](const ChatActivityTask& task) {
      return task.Name == *run.FailingTask;
    });
    if (failed != row.Tasks.rend()) failed->Failed = true;
  }
  row.ToolUses = run.ToolUses;
  row.Tokens = run.Tokens;
  // Ten thousand ticks make a millisecond, so 15,000,000 ticks become 1,500 ms; the integer
  // division drops any remainder.
  row.Elapsed = std::chrono::milliseconds(run.Duration(now).Ticks() / 10'000);
  row.LiveLine = run.Activity.value_or("");
  row.LivePaths = NamesOf(run.RecentPaths).value_or(std::vector<std::string>{});
  row.Finished =
      run.EndedUtc ? base::FormatDateTime(run.EndedUtc->ToLocalTime(), "MMM d HH:mm") : std::string();
  row.Retryable = ScheduleService::IsSkip(run);
  row.Output = run.Output.value_or("");
  return row;
}

}  // namespace modules::chat
