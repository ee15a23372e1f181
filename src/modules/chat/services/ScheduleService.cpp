/*
 * Turns an editor's draft into a stored schedule, and reruns windows that a runner skipped.
 * SaveAsync builds the complete record first, lets SchedulePolicy judge it, and writes only when
 * there is no refusal. RetryAsync goes from the run to its schedule to the launcher and then marks
 * the run; IsSkip looks for that mark, so a marked run is turned down the next time.
 */
#include "modules/chat/services/ScheduleService.h"

#include <algorithm>

#include "base/Text.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/contracts/ILudrinSync.h"
#include "modules/chat/contracts/IRunLauncher.h"
#include "modules/chat/contracts/SchedulePolicy.h"
#include "modules/chat/contracts/StoredRecords.h"

namespace modules::chat {

ScheduleService::ScheduleService(std::shared_ptr<IChatStore> store, std::shared_ptr<ILudrinSync> sync,
                                 std::shared_ptr<IRunLauncher> launcher,
                                 std::shared_ptr<base::TimeProvider> clock)
    : store_(std::move(store)),
      sync_(std::move(sync)),
      launcher_(std::move(launcher)),
      clock_(std::move(clock)) {}

base::Task<ScheduleSaveResult> ScheduleService::SaveAsync(ScheduleDraft draft,
                                                          base::CancellationToken cancellation) {
  const base::DateTime now = clock_->UtcNow();
  std::optional<ChatScheduleData> existing;
  // A draft id that the store does not know leaves `existing` empty. The schedule is then saved
  // under that id as a new one, enabled and created now.
  if (draft.Id) {
    auto listing = store_->ListSchedulesAsync(cancellation);
    const auto schedules = co_await std::move(listing);
    existing = FindById(schedules, *draft.Id);
  }

  const std::string name = base::Trim(TextOf(draft.Name));
  ChatScheduleData schedule{draft.Id ? *draft.Id : NewRecordId(),  draft.AgentId,
                            base::Trim(TextOf(draft.Prompt)),      draft.Cadence,
                            existing ? existing->CreatedUtc : now, now};
  schedule.Name = name.empty() ? std::string("Schedule") : name;
  schedule.ProjectId = draft.ProjectId;
  schedule.RunnerId = draft.RunnerId;
  schedule.TimeOfDay = draft.TimeOfDay;
  schedule.DayOfWeek = draft.DayOfWeek;
  // Raises zero or a negative interval to one minute, whatever the cadence: 0 and -5 become 1,
  // while 60 stays 60.
  schedule.IntervalMinutes = std::max<std::int32_t>(draft.IntervalMinutes, 1);
  schedule.Mode = draft.Mode;
  schedule.Enabled = existing ? existing->Enabled : true;

  // The policy sees the record as it would be stored, with the trimmed texts, the default name and
  // the raised interval already in place.
  if (auto refusal = SchedulePolicy::Refusal(schedule))
    co_return ScheduleSaveResult{std::nullopt, std::move(refusal)};
  auto saving = store_->SaveScheduleAsync(schedule, cancellation);
  co_await std::move(saving);
  auto syncing = sync_->SyncAsync(cancellation);
  co_await std::move(syncing);
  co_return ScheduleSaveResult{std::move(schedule), std::nullopt};
}

// "skipped · nightly" on a failed run is a skip; "skipped · nightly · retried by hand" is not,
// because of its ending. A run with no failing task is never one.
bool ScheduleService::IsSkip(const AgentRunData& run) {
  if (run.Status != AgentRunStatus::Failed || !run.FailingTask) return false;
  const std::string& task = *run.FailingTask;
  // Matching the whole prefix also settles its length: ten characters, though eleven UTF-8 bytes.
  return base::StartsWith(task, SkipPrefix) && !base::EndsWith(task, RetriedSuffix);
}

base::Task<RetryResult> ScheduleService::RetryAsync(std::string runId, base::CancellationToken cancellation) {
  auto listingRuns = store_->ListRunsAsync(cancellation);
  const auto runs = co_await std::move(listingRuns);
  std::optional<AgentRunData> run = FindById(runs, runId);
  // Past this point both the schedule id and the failing task are known to be set, which the
  // dereferences below rely on.
  if (!run || !IsSkip(*run) || !run->ScheduleId)
    co_return RetryResult{false, "That run was not a skipped window."};

  auto listingSchedules = store_->ListSchedulesAsync(cancellation);
  const auto schedules = co_await std::move(listingSchedules);
  std::optional<ChatScheduleData> schedule = FindById(schedules, *run->ScheduleId);
  if (!schedule) co_return RetryResult{false, "The schedule behind that run no longer exists."};

  // Launching comes before marking, so a refusal or an exception from the launcher leaves the run
  // unmarked and open to another retry.
  auto launching = launcher_->LaunchAsync(*schedule, cancellation);
  std::optional<std::string> refusal = co_await std::move(launching);
  if (refusal) co_return RetryResult{false, std::move(refusal)};

  // Appending keeps the runner's original note readable in front of the mark.
  run->FailingTask = *run->FailingTask + std::string(RetriedSuffix);
  run->UpdatedUtc = clock_->UtcNow();
  auto saving = store_->SaveRunAsync(*run, cancellation);
  co_await std::move(saving);
  co_return RetryResult{true, std::nullopt};
}

}  // namespace modules::chat
