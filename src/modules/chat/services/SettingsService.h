#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "base/AsyncSemaphore.h"
#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/chat/contracts/ChatSettingsData.h"

namespace modules::chat {

class IChatStore;

// Writes the settings to the chat store one write at a time. A save queued behind a running write is
// dropped when a newer save was asked for meanwhile: only the newest waiting record reaches the store,
// yet every caller's task completes.
class SettingsService {
 public:
  explicit SettingsService(std::shared_ptr<IChatStore> store);

  // A store failure ends the save that was writing; a cancellation while waiting ends only this save.
  base::Task<> SaveAsync(ChatSettingsData settings, base::CancellationToken cancellation = {});

 private:
  std::shared_ptr<IChatStore> store_;
  base::AsyncSemaphore gate_{1};
  std::atomic<std::int64_t> generation_{0};
};

}  // namespace modules::chat
