#pragma once

#include <memory>
#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/TimeProvider.h"
#include "modules/chat/contracts/AgentRunData.h"
#include "modules/chat/services/ScheduleDraft.h"
#include "modules/chat/services/ScheduleResults.h"

namespace modules::chat {

class IChatStore;
class ILudrinSync;
class IRunLauncher;

// Saves schedules and retries windows a runner skipped. The chat module never fires a schedule itself:
// runners do, and record every run, a skipped window included.
class ScheduleService {
 public:
  // What a runner's skipped window's failing task starts with.
  static constexpr std::string_view SkipPrefix = "skipped \u00b7 ";
  // What a retry by hand appends to it.
  static constexpr std::string_view RetriedSuffix = " \u00b7 retried by hand";

  ScheduleService(std::shared_ptr<IChatStore> store, std::shared_ptr<ILudrinSync> sync,
                  std::shared_ptr<IRunLauncher> launcher, std::shared_ptr<base::TimeProvider> clock);

  // A refusal stores nothing. An existing schedule keeps its creation time and whether it is enabled.
  base::Task<ScheduleSaveResult> SaveAsync(ScheduleDraft draft, base::CancellationToken cancellation = {});
  // Asks the launcher to run the skipped window's schedule now and marks the run as retried.
  base::Task<RetryResult> RetryAsync(std::string runId, base::CancellationToken cancellation = {});
  // A failed run whose failing task is a runner's skip note not yet retried.
  static bool IsSkip(const AgentRunData& run);

 private:
  std::shared_ptr<IChatStore> store_;
  std::shared_ptr<ILudrinSync> sync_;
  std::shared_ptr<IRunLauncher> launcher_;
  std::shared_ptr<base::TimeProvider> clock_;
};

}  // namespace modules::chat
