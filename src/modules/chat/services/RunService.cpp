/*
 * Ends runs that are still marked as running: one at the user's request, or those that RunnerReach
 * reports as abandoned. Both paths list the runs, save an ended copy made by Ended, and sync once
 * afterwards, but only if something was saved.
 */
#include "modules/chat/services/RunService.h"

#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/contracts/ILudrinSync.h"
#include "modules/chat/contracts/RunnerReach.h"
#include "modules/chat/contracts/StoredRecords.h"

namespace modules::chat {
namespace {

// Works on its own copy of the run, so the listed record stays as it was read. The end and update
// times get the same stamp, and a null `failingTask` clears one set earlier.
AgentRunData Ended(AgentRunData run, AgentRunStatus status, std::string verb, base::DateTime now,
                   NullableText failingTask) {
  run.Status = status;
  run.Verb = std::move(verb);
  run.EndedUtc = now;
  run.UpdatedUtc = now;
  run.FailingTask = std::move(failingTask);
  run.Activity = std::nullopt;
  return run;
}

}  // namespace

RunService::RunService(std::shared_ptr<IChatStore> store, std::shared_ptr<ILudrinSync> sync,
                       std::shared_ptr<base::TimeProvider> clock)
    : store_(std::move(store)), sync_(std::move(sync)), clock_(std::move(clock)) {}

base::Task<bool> RunService::StopAsync(std::string runId, base::CancellationToken cancellation) {
  auto listing = store_->ListRunsAsync(cancellation);
  const auto runs = co_await std::move(listing);
  const std::optional<AgentRunData> run = FindById(runs, runId);
  // Checking the status keeps a run that has already ended from losing its real outcome and end
  // time.
  if (!run || run->Status != AgentRunStatus::Running) co_return false;
  auto saving = store_->SaveRunAsync(
      Ended(*run, AgentRunStatus::Stopped, "stopped", clock_->UtcNow(), std::nullopt), cancellation);
  co_await std::move(saving);
  auto syncing = sync_->SyncAsync(cancellation);
  co_await std::move(syncing);
  co_return true;
}

base::Task<std::int32_t> RunService::CloseAbandonedAsync(base::CancellationToken cancellation) {
  // One `now` serves both the silence test and the stamps, so the runs closed in one pass share
  // the same end time however long the saves take.
  const base::DateTime now = clock_->UtcNow();
  auto listing = store_->ListRunsAsync(cancellation);
  const auto runs = co_await std::move(listing);
  // A null list counts as no runs.
  const auto abandoned = runs ? RunnerReach::Abandoned(*runs, now, MaxSilence) : std::vector<AgentRunData>();
  if (abandoned.empty()) co_return 0;
  // Saves go one at a time. If one throws, the runs before it stay closed, and neither the sync
  // nor the count follows.
  for (const auto& run : abandoned) {
    auto saving = store_->SaveRunAsync(
        Ended(run, AgentRunStatus::Failed, "failed", now, std::string("the runner stopped reporting")),
        cancellation);
    co_await std::move(saving);
  }
  auto syncing = sync_->SyncAsync(cancellation);
  co_await std::move(syncing);
  co_return static_cast<std::int32_t>(abandoned.size());
}

}  // namespace modules::chat
