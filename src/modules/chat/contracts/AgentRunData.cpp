/*
 * Builds and closes the record of a run as plain values. Start gives a running record; End returns
 * an ended copy and leaves the original unchanged, so the caller must keep the result. The read
 * hooks turn nulls from stored data into empty values, so that later code can use them directly.
 */
#include "modules/chat/contracts/AgentRunData.h"

namespace modules::chat {

AgentRunData AgentRunData::Start(std::string id, std::string agentId, std::string verb, base::DateTime now,
                                 AgentRunTrigger trigger) {
  AgentRunData run{std::move(id), std::move(agentId), now, AgentRunStatus::Running, trigger};
  run.Verb = std::move(verb);
  run.UpdatedUtc = now;
  return run;
}

AgentRunData AgentRunData::End(AgentRunStatus status, std::string verb, base::DateTime now,
                               std::optional<std::string> failingTask) const {
  AgentRunData ended = *this;
  ended.Status = status;
  ended.Verb = std::move(verb);
  ended.EndedUtc = now;
  ended.UpdatedUtc = now;
  // A failing task passed with another status is dropped, so a run ended as Done or Stopped
  // carries none.
  ended.FailingTask = status == AgentRunStatus::Failed ? std::move(failingTask) : std::nullopt;
  ended.Activity = std::nullopt;
  return ended;
}

void AgentRunTask::AfterWireRead() {
  if (!Name) Name = std::string();
}

void AgentRunData::AfterWireRead() {
  if (!Verb) Verb = std::string();
  if (!RecentPaths) RecentPaths = EmptyTextList();
  if (!Tasks) Tasks = EmptyList<AgentRunTask>();
}

base::TimeSpan AgentRunData::Duration(base::DateTime now) const {
  const base::DateTime end = EndedUtc.value_or(now);
  return base::TimeSpan::FromTicks(end.Ticks() - StartedUtc.Ticks());
}

}  // namespace modules::chat
