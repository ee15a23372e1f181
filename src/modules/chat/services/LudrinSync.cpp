/*
 * Repeats single saves and deletes on the remote chat store, and passes SyncAsync straight through
 * to the shared ChatRemoteSync. The single-record operations wrap their store call in a lambda and
 * return the task of BestEffort, which fetches the store, awaits the call and absorbs its failure.
 */
#include "modules/chat/services/LudrinSync.h"

#include <utility>

#include "base/Exceptions.h"
#include "modules/chat/contracts/ChatRemoteSync.h"
#include "modules/chat/contracts/IChatStore.h"

namespace modules::chat {

LudrinSync::LudrinSync(std::shared_ptr<ChatRemoteSync> remote) : remote_(std::move(remote)) {
  if (!remote_) throw base::ArgumentNullException("remote");
}

base::Task<std::optional<ChatSyncResult>> LudrinSync::SyncAsync(base::CancellationToken cancellation) {
  return remote_->SyncAsync(std::move(cancellation));
}

// The operation is taken by value so that the coroutine owns the lambda and its captured
// arguments: the method that built it has already returned while the remote call is still pending.
base::Task<> LudrinSync::BestEffort(Operation operation) {
  // Opening is outside the catch: a remote that cannot even be opened is the caller's to hear of.
  std::shared_ptr<IChatStore> store = remote_->Remote();
  if (!store) co_return;
  bool failed = false;
  try {
    // Creating the task sits inside the try as well, so an operation that throws before giving a
    // task counts as a failed call too.
    base::Task<> call = operation(*store);
    co_await call;
  } catch (...) {
    failed = true;
  }
  if (failed) remote_->Forget();
}

base::Task<> LudrinSync::SaveSessionRemoteAsync(ChatSessionData session,
                                                base::CancellationToken cancellation) {
  return BestEffort([session = std::move(session), cancellation](IChatStore& store) {
    return store.SaveSessionAsync(session, cancellation);
  });
}

base::Task<> LudrinSync::DeleteSessionRemoteAsync(std::string id, base::CancellationToken cancellation) {
  return BestEffort([id = std::move(id), cancellation](IChatStore& store) {
    return store.DeleteSessionAsync(id, cancellation);
  });
}

base::Task<> LudrinSync::DeleteAgentRemoteAsync(std::string id, base::CancellationToken cancellation) {
  return BestEffort([id = std::move(id), cancellation](IChatStore& store) {
    return store.DeleteAgentAsync(id, cancellation);
  });
}

base::Task<> LudrinSync::DeleteProjectRemoteAsync(std::string id, base::CancellationToken cancellation) {
  return BestEffort([id = std::move(id), cancellation](IChatStore& store) {
    return store.DeleteProjectAsync(id, cancellation);
  });
}

}  // namespace modules::chat
