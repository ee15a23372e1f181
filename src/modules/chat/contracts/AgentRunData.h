#pragma once

#include <cstdint>
#include <optional>

#include "base/TimeSpan.h"
#include "modules/chat/contracts/AgentRunStatus.h"
#include "modules/chat/contracts/ChatWireTypes.h"

namespace modules::chat {

// One task of a run (for a workflow run, one step).
struct AgentRunTask {
  QX_WIRE_RECORD(AgentRunTask);
  QX_MEMBER(NullableText, Name);
  QX_MEMBER(std::int32_t, ToolUses) = 0;
  QX_MEMBER(std::int64_t, Tokens) = 0;
  QX_MEMBER(bool, Done) = false;

  // A stored task without a name reads with an empty one: tasks are matched by name.
  void AfterWireRead();
};

// One piece of work done by an agent or a workflow. The first five members are its constructor's.
struct AgentRunData {
  QX_WIRE_RECORD(AgentRunData);
  QX_MEMBER(NullableText, Id);
  QX_MEMBER(NullableText, AgentId);
  QX_MEMBER(base::DateTime, StartedUtc);
  QX_MEMBER(AgentRunStatus, Status) = AgentRunStatus::Running;
  QX_MEMBER(AgentRunTrigger, Trigger) = AgentRunTrigger::Manual;
  QX_MEMBER(NullableText, ProjectId, SetWhileBuilt());
  QX_MEMBER(NullableText, SessionId, SetWhileBuilt());
  QX_MEMBER(NullableText, RunnerId, SetWhileBuilt());
  QX_MEMBER(NullableText, ScheduleId, SetWhileBuilt());
  QX_MEMBER(NullableText, WorkflowId, SetWhileBuilt());
  // What the run is doing now; cleared when it ends.
  QX_MEMBER(NullableText, Activity, SetWhileBuilt());
  QX_MEMBER(TextList, RecentPaths, SetWhileBuilt()) = EmptyTextList();
  QX_MEMBER(std::optional<base::DateTime>, EndedUtc, SetWhileBuilt());
  // "Running a workflow", "Ran a workflow", "Workflow failed".
  QX_MEMBER(NullableText, Verb, SetWhileBuilt()) = std::string();
  QX_MEMBER(base::wire::List<AgentRunTask>, Tasks, SetWhileBuilt()) = EmptyList<AgentRunTask>();
  QX_MEMBER(std::int32_t, ToolUses, SetWhileBuilt()) = 0;
  QX_MEMBER(std::int64_t, Tokens, SetWhileBuilt()) = 0;
  // Set only when the run ends Failed.
  QX_MEMBER(NullableText, FailingTask, SetWhileBuilt());
  QX_MEMBER(base::DateTime, UpdatedUtc, SetWhileBuilt());
  // What the run gave back (a workflow's output steps' text, in the order they gave it); none before.
  QX_MEMBER(NullableText, Output, SetWhileBuilt());
  QX_COMPUTED(IsRunning);

  bool IsRunning() const { return Status == AgentRunStatus::Running; }

  static AgentRunData Start(std::string id, std::string agentId, std::string verb, base::DateTime now,
                            AgentRunTrigger trigger);
  AgentRunData End(AgentRunStatus status, std::string verb, base::DateTime now,
                   std::optional<std::string> failingTask) const;
  // From the start to the end, or to `now` while the run is running.
  base::TimeSpan Duration(base::DateTime now) const;
  // A stored run without a verb, recent paths or tasks (or with null there) reads with an empty text
  // or list: the runs page shows them as they are.
  void AfterWireRead();
};

}  // namespace modules::chat

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::chat::AgentRunTask);
QX_WIRE_DESCRIBED_ONCE(modules::chat::AgentRunData);
