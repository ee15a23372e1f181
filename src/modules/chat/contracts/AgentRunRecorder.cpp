/*
 * Records a run step by step and hands the whole run to the store after each change. The setters
 * give context that StartAsync copies in; tasks and output then change the run in memory,
 * SaveAsync refreshes its totals and time, and EndAsync closes it. Memory changes before the save
 * is awaited, so when a save throws, the change stays and goes out with the run's next save.
 */
#include "modules/chat/contracts/AgentRunRecorder.h"

#include "base/DateTimeOffset.h"

namespace modules::chat {

AgentRunRecorder::AgentRunRecorder(std::shared_ptr<IChatStore> store,
                                   std::shared_ptr<base::TimeProvider> clock)
    : store_(std::move(store)), clock_(std::move(clock)) {
  if (!clock_) clock_ = base::TimeProvider::System();
}

base::Task<AgentRunData> AgentRunRecorder::StartAsync(std::string runId, std::string agentId,
                                                      std::string verb, AgentRunTrigger trigger,
                                                      base::CancellationToken cancellation) {
  // SaveAsync copies this whole list into the current run, so tasks left from an earlier run would
  // show up in the new one.
  tasks_.clear();
  AgentRunData run =
      AgentRunData::Start(std::move(runId), std::move(agentId), std::move(verb), clock_->UtcNow(), trigger);
  run.ProjectId = projectId_;
  run.SessionId = sessionId_;
  run.RunnerId = runnerId_;
  run.ScheduleId = scheduleId_;
  run.WorkflowId = workflowId_;
  current_ = run;
  auto saving = store_->SaveRunAsync(run, std::move(cancellation));
  co_await std::move(saving);
  co_return run;
}

base::Task<> AgentRunRecorder::StartTaskAsync(std::string name, base::CancellationToken cancellation) {
  if (!current_) co_return;
  tasks_.push_back(AgentRunTask{std::move(name), 0, 0, false});
  auto saving = SaveAsync(std::move(cancellation));
  co_await std::move(saving);
}

base::Task<> AgentRunRecorder::CompleteTaskAsync(std::string name, std::int32_t toolUses, std::int64_t tokens,
                                                 base::CancellationToken cancellation) {
  if (!current_) co_return;
  AgentRunTask done{name, toolUses, tokens, true};
  // The scan goes on after a hit, so the last match wins: of two open tasks "build", the later is
  // closed and the earlier stays open.
  auto open = tasks_.end();
  for (auto it = tasks_.begin(); it != tasks_.end(); ++it)
    if (!it->Done && it->Name == name) open = it;
  if (open != tasks_.end())
    *open = std::move(done);
  else
    tasks_.push_back(std::move(done));
  auto saving = SaveAsync(std::move(cancellation));
  co_await std::move(saving);
}

base::Task<> AgentRunRecorder::AddOutputAsync(std::string text, base::CancellationToken cancellation) {
  if (!current_ || text.empty()) co_return;
  // value_or returns a copy whose life this reference extends, so assigning Output below does not
  // alter `before`.
  const std::string& before = current_->Output.value_or(std::string());
  current_->Output = before.empty() ? std::move(text) : before + "\n\n" + text;
  auto saving = SaveAsync(std::move(cancellation));
  co_await std::move(saving);
}

base::Task<std::optional<AgentRunData>> AgentRunRecorder::EndAsync(AgentRunStatus status, std::string verb,
                                                                   base::CancellationToken cancellation,
                                                                   std::optional<std::string> failingTask) {
  if (!current_) co_return std::nullopt;
  // The run already holds the tasks and sums of its last save, so they are not computed again
  // here.
  current_ = current_->End(status, std::move(verb), clock_->UtcNow(), std::move(failingTask));
  // A separate copy, so the caller gets exactly what was saved, whatever happens to current_
  // during the await.
  const AgentRunData ended = *current_;
  auto saving = store_->SaveRunAsync(ended, std::move(cancellation));
  co_await std::move(saving);
  co_return ended;
}

// Callers check that a run is current, since current_ is dereferenced here unchecked. The recorder
// must outlive the returned task, which uses its members.
base::Task<> AgentRunRecorder::SaveAsync(base::CancellationToken cancellation) {
  // Summed afresh on each save, so a finished task that replaces its open entry is not counted
  // twice: tasks with 3 and 4 tool uses give 7 however often this runs.
  std::int32_t toolUses = 0;
  std::int64_t tokens = 0;
  for (const AgentRunTask& task : tasks_) {
    toolUses += task.ToolUses;
    tokens += task.Tokens;
  }
  current_->Tasks = base::wire::MakeList(tasks_);
  current_->ToolUses = toolUses;
  current_->Tokens = tokens;
  current_->UpdatedUtc = clock_->UtcNow();
  const AgentRunData run = *current_;
  auto saving = store_->SaveRunAsync(run, std::move(cancellation));
  co_await std::move(saving);
}

}  // namespace modules::chat
