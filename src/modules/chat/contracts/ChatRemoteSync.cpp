/*
 * Keeps one remote store open between syncs and turns a failed sync into an empty result. A sync
 * takes the cached store or opens one, runs without the lock, and on failure logs the error's type
 * name and drops the cache.
 */
#include "modules/chat/contracts/ChatRemoteSync.h"

#include "base/Exceptions.h"
#include "modules/chat/contracts/ChatSync.h"

namespace modules::chat {

ChatRemoteSync::ChatRemoteSync(std::shared_ptr<IChatStore> local, Factory factory, Log log, bool enabled)
    : local_(std::move(local)), factory_(std::move(factory)), log_(std::move(log)), enabled_(enabled) {}

std::shared_ptr<IChatStore> ChatRemoteSync::Remote() {
  if (!enabled_) return nullptr;
  std::lock_guard lock(mutex_);
  // The factory runs under the lock, so concurrent callers share one opened store. It must not
  // call Remote or Forget on this object, because the mutex is not recursive.
  if (!remote_ && factory_) remote_ = factory_();
  return remote_;
}

void ChatRemoteSync::Forget() {
  std::lock_guard lock(mutex_);
  remote_.reset();
}

base::Task<std::optional<ChatSyncResult>> ChatRemoteSync::SyncAsync(base::CancellationToken cancellation) {
  // This local pointer keeps the store alive for the whole sync, even if Forget clears the cache
  // meanwhile.
  std::shared_ptr<IChatStore> remote = Remote();
  if (!remote) co_return std::nullopt;
  std::string failure;
  try {
    auto syncing = ChatSync::SyncAsync(local_, remote, cancellation);
    const ChatSyncResult result = co_await std::move(syncing);
    if (result.ChangedAnything() && log_)
      log_("tirsane-chat: synced (" + std::to_string(result.Pushed) + " up, " +
           std::to_string(result.Pulled) + " down)");
    co_return result;
  } catch (const std::exception& error) {
    failure = base::ExceptionTypeName(error);
  } catch (...) {
    failure = "Exception";
  }
  if (log_) log_("tirsane-chat: Ludrin unreachable, staying local (" + failure + ")");
  Forget();
  co_return std::nullopt;
}

}  // namespace modules::chat
