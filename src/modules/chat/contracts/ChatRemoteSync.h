#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "modules/chat/contracts/ChatSyncResult.h"
#include "modules/chat/contracts/IChatStore.h"

namespace modules::chat {

// Owns the lazily opened remote store and syncs the local files with it, never failing its caller: a
// remote that fails is forgotten and opened again by the next sync, which is the only retry.
class ChatRemoteSync {
 public:
  // Opens the remote store; null when there is none now.
  using Factory = std::function<std::shared_ptr<IChatStore>()>;
  // Takes one line ("tirsane-chat: ...").
  using Log = std::function<void(const std::string&)>;

  // `factory` and `log` may be empty. A disabled instance never opens a remote store.
  ChatRemoteSync(std::shared_ptr<IChatStore> local, Factory factory, Log log, bool enabled);

  // The cached remote store, opened by the factory when none is cached; null when disabled, without a
  // factory, or when the factory answers null (the next call asks it again). A failing factory fails
  // this call.
  std::shared_ptr<IChatStore> Remote();
  // Drops the cached remote store, so that the next Remote opens it again.
  void Forget();
  // Nothing when there is no remote store (nothing logged) or when the sync failed (logged, and the
  // remote forgotten). Logs "tirsane-chat: synced (N up, M down)" when the sync changed anything.
  base::Task<std::optional<ChatSyncResult>> SyncAsync(base::CancellationToken cancellation);

 private:
  std::shared_ptr<IChatStore> local_;
  Factory factory_;
  Log log_;
  bool enabled_;
  // Guards only the cached store; a sync itself runs without it.
  std::mutex mutex_;
  std::shared_ptr<IChatStore> remote_;
};

}  // namespace modules::chat
