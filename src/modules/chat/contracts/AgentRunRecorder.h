#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TimeProvider.h"
#include "modules/chat/contracts/IChatStore.h"

namespace modules::chat {

// Keeps one run up to date while it proceeds and saves it whole after every change. Driven by one flow
// at a time (each operation awaited before the next), so it takes no lock.
class AgentRunRecorder {
 public:
  // `clock` gives the current UTC time; the system clock when null.
  explicit AgentRunRecorder(std::shared_ptr<IChatStore> store,
                            std::shared_ptr<base::TimeProvider> clock = nullptr);

  // The run being recorded; an ended run stays until the next start.
  const std::optional<AgentRunData>& Current() const { return current_; }

  // Context copied into the next run started.
  const NullableText& ProjectId() const { return projectId_; }
  void SetProjectId(NullableText id) { projectId_ = std::move(id); }
  const NullableText& RunnerId() const { return runnerId_; }
  void SetRunnerId(NullableText id) { runnerId_ = std::move(id); }
  const NullableText& SessionId() const { return sessionId_; }
  void SetSessionId(NullableText id) { sessionId_ = std::move(id); }
  const NullableText& ScheduleId() const { return scheduleId_; }
  void SetScheduleId(NullableText id) { scheduleId_ = std::move(id); }
  const NullableText& WorkflowId() const { return workflowId_; }
  void SetWorkflowId(NullableText id) { workflowId_ = std::move(id); }

  // A new running run with no tasks, saved at once.
  base::Task<AgentRunData> StartAsync(std::string runId, std::string agentId, std::string verb,
                                      AgentRunTrigger trigger, base::CancellationToken cancellation);
  // Appends an open task and saves; nothing without a current run.
  base::Task<> StartTaskAsync(std::string name, base::CancellationToken cancellation);
  // The finished task replaces the last open task of exactly that name, or is appended; then saves.
  // Nothing without a current run.
  base::Task<> CompleteTaskAsync(std::string name, std::int32_t toolUses, std::int64_t tokens,
                                 base::CancellationToken cancellation);
  // Adds text the run gave back (after an empty line when some came before) and saves; nothing
  // without a current run.
  base::Task<> AddOutputAsync(std::string text, base::CancellationToken cancellation);
  // Ends and saves the current run; nothing without one.
  base::Task<std::optional<AgentRunData>> EndAsync(AgentRunStatus status, std::string verb,
                                                   base::CancellationToken cancellation,
                                                   std::optional<std::string> failingTask = std::nullopt);

 private:
  // The current run with the task list so far, its sums and the save time.
  base::Task<> SaveAsync(base::CancellationToken cancellation);

  std::shared_ptr<IChatStore> store_;
  std::shared_ptr<base::TimeProvider> clock_;
  std::optional<AgentRunData> current_;
  std::vector<AgentRunTask> tasks_;
  NullableText projectId_, runnerId_, sessionId_, scheduleId_, workflowId_;
};

}  // namespace modules::chat
