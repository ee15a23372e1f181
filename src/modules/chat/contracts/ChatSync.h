#pragma once

#include <memory>
#include <optional>

#include "modules/chat/contracts/ChatSyncResult.h"
#include "modules/chat/contracts/IChatStore.h"

namespace modules::chat {

// Makes two chat stores agree: the deletion markers of both first, then sessions, the settings record,
// projects, agents, runners and workflows by their UpdatedUtc (one side's whole copy wins; equal times
// copy nothing; a marker at or after a record's time deletes it), then markers older than 30 days are
// purged on both sides. Schedules and runs stay where they are. The steps run strictly in order; the
// first failing store call ends the sync with its failure, and what was done stays done.
class ChatSync {
 public:
  // `now` (UTC) is the purge's reference time; the current time when absent. A list holding one id
  // (or one marker key) twice fails that step with ArgumentException before it copies anything.
  static base::Task<ChatSyncResult> SyncAsync(std::shared_ptr<IChatStore> local,
                                              std::shared_ptr<IChatStore> remote,
                                              base::CancellationToken cancellation,
                                              std::optional<base::DateTime> now = std::nullopt);

  // How long a marker is kept after its deletion at the least.
  static constexpr std::int64_t KeepMarkersTicks = 30 * base::DateTime::TicksPerDay;
};

}  // namespace modules::chat
