/*
 * Edits and deletes stored chat sessions and carries the changes over to the remote side. Renaming
 * and setting folders share ChangeAndSyncAsync, which ends in a SyncAsync call. Deleting and
 * unlinking a folder instead follow the store write with a remote call for that one session.
 */
#include "modules/chat/services/SessionService.h"

#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/contracts/ILudrinSync.h"

namespace modules::chat {

SessionService::SessionService(std::shared_ptr<IChatStore> store, std::shared_ptr<ILudrinSync> sync,
                               std::shared_ptr<base::TimeProvider> clock)
    : store_(std::move(store)), sync_(std::move(sync)), clock_(std::move(clock)) {}

base::Task<bool> SessionService::RenameAsync(std::string id, std::string title,
                                             base::CancellationToken cancellation) {
  // The lambda owns the title, because the edit runs only after the session has been loaded.
  auto changing = ChangeAndSyncAsync(
      std::move(id), [title = std::move(title)](ChatSessionData& session) { session.Title = title; },
      cancellation);
  const bool changed = co_await std::move(changing);
  co_return changed;
}

base::Task<> SessionService::DeleteAsync(std::string id, base::CancellationToken cancellation) {
  // The session is not loaded first, so an unknown id goes to the store as it is. The id is not
  // moved, since the remote delete uses it too.
  auto deleting = store_->DeleteSessionAsync(id, cancellation);
  co_await std::move(deleting);
  auto remote = sync_->DeleteSessionRemoteAsync(id, cancellation);
  co_await std::move(remote);
}

base::Task<bool> SessionService::SetFoldersAsync(std::string id, base::wire::List<LinkedFolder> folders,
                                                 base::CancellationToken cancellation) {
  auto changing = ChangeAndSyncAsync(
      std::move(id),
      [folders = std::move(folders)](ChatSessionData& session) {
        // The session holds optional folders while the caller passes plain ones, so the list is
        // rebuilt with each folder wrapped. A null list stays null instead of turning into an
        // empty one.
        session.Folders = folders ? base::wire::MakeList(std::vector<std::optional<LinkedFolder>>(
                                        folders->begin(), folders->end()))
                                  : nullptr;
      },
      cancellation);
  const bool changed = co_await std::move(changing);
  co_return changed;
}

base::Task<bool> SessionService::ChangeAndSyncAsync(std::string id,
                                                    std::function<void(ChatSessionData&)> change,
                                                    base::CancellationToken cancellation) {
  auto loading = store_->LoadSessionAsync(std::move(id), cancellation);
  std::optional<ChatSessionData> session = co_await std::move(loading);
  // Leaves before `change` is called, so an unknown session causes no edit, save or sync.
  if (!session) co_return false;
  change(*session);
  // Stamped after the edit, so the time set here stands whatever `change` did to the record.
  session->UpdatedUtc = clock_->UtcNow();
  auto saving = store_->SaveSessionAsync(*session, cancellation);
  co_await std::move(saving);
  auto syncing = sync_->SyncAsync(cancellation);
  co_await std::move(syncing);
  co_return true;
}

base::Task<std::optional<ChatSessionData>> SessionService::UnlinkFolderAsync(
    std::string id, std::string path, base::CancellationToken cancellation) {
  auto loading = store_->LoadSessionAsync(id, cancellation);
  std::optional<ChatSessionData> session = co_await std::move(loading);
  if (!session) co_return std::nullopt;
  // Null entries are kept, as they have no path to compare: unlinking /a from /a, null, /b leaves
  // null, /b. The comparison is exact, so /a/ would stay. A session whose folder list was null
  // gets a list made from no entries.
  std::vector<std::optional<LinkedFolder>> kept;
  if (session->Folders)
    for (const auto& folder : *session->Folders)
      if (!folder || folder->Path != path) kept.push_back(folder);
  session->Folders = base::wire::MakeList(std::move(kept));
  session->UpdatedUtc = clock_->UtcNow();
  auto saving = store_->SaveSessionAsync(*session, cancellation);
  co_await std::move(saving);
  // Sends the record that was just saved, so both sides receive the same update time; the caller
  // gets that record back as well.
  auto remote = sync_->SaveSessionRemoteAsync(*session, cancellation);
  co_await std::move(remote);
  co_return session;
}

}  // namespace modules::chat
