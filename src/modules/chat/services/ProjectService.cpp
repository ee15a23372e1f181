/*
 * Builds, saves and deletes chat projects and adds documents to them. Prepare only computes a
 * record in memory, so its result has to go through SaveAsync to be stored. The writing methods
 * await the store before they touch the sync, so a store write that throws leaves the remote side
 * uncalled.
 */
#include "modules/chat/services/ProjectService.h"

#include "base/Text.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/contracts/ILudrinSync.h"
#include "modules/chat/contracts/StoredRecords.h"

namespace modules::chat {

ProjectService::ProjectService(std::shared_ptr<IChatStore> store, std::shared_ptr<ILudrinSync> sync,
                               std::shared_ptr<base::TimeProvider> clock)
    : store_(std::move(store)), sync_(std::move(sync)), clock_(std::move(clock)) {}

std::optional<ChatProjectData> ProjectService::Prepare(const std::optional<ChatProjectData>& existing,
                                                       const ProjectEdit& edit) const {
  // This check must stay ahead of the Trim below, which dereferences the name.
  if (base::IsBlank(TextOf(edit.Name))) return std::nullopt;
  const base::DateTime now = clock_->UtcNow();
  // Starting from a copy of `existing` keeps what the editor does not carry, such as the id and
  // the documents. A new project gets a fresh id, and its creation and update times come from the
  // same `now`.
  ChatProjectData project = existing ? *existing : ChatProjectData::Create(NewRecordId(), std::string(), now);
  project.Name = base::Trim(*edit.Name);
  project.Memory = edit.Memory;
  project.Folders = edit.Folders;
  project.UpdatedUtc = now;
  return project;
}

base::Task<> ProjectService::SaveAsync(ChatProjectData project, Callback saved,
                                       base::CancellationToken cancellation) {
  auto saving = store_->SaveProjectAsync(std::move(project), cancellation);
  co_await std::move(saving);
  // An empty callback, the default, is skipped. One that throws ends the method here, with the
  // project stored but not synced.
  if (saved) saved();
  auto syncing = sync_->SyncAsync(cancellation);
  co_await std::move(syncing);
}

base::Task<> ProjectService::DeleteAsync(std::string id, Callback deleted,
                                         base::CancellationToken cancellation) {
  // The id is not moved, because the remote delete below needs it again.
  auto deleting = store_->DeleteProjectAsync(id, cancellation);
  co_await std::move(deleting);
  auto remote = sync_->DeleteProjectRemoteAsync(id, cancellation);
  co_await std::move(remote);
  // Unlike in SaveAsync, the callback comes last, so an exception from either delete means it does
  // not run.
  if (deleted) deleted();
}

base::Task<std::optional<ChatProjectData>> ProjectService::AddDocumentAsync(
    std::string projectId, ProjectDocument document, base::CancellationToken cancellation) {
  auto listing = store_->ListProjectsAsync(cancellation);
  const auto projects = co_await std::move(listing);
  std::optional<ChatProjectData> project = FindById(projects, projectId);
  if (!project) co_return std::nullopt;
  // Rebuilds the list without the entry of the same name, then appends the new one: adding "b" to
  // a, b, c gives a, c, b. A project with no document list ends up with just the new document.
  std::vector<ProjectDocument> documents;
  if (project->Documents)
    for (const auto& kept : *project->Documents)
      if (kept.Name != document.Name) documents.push_back(kept);
  documents.push_back(std::move(document));
  project->Documents = base::wire::MakeList(std::move(documents));
  project->UpdatedUtc = clock_->UtcNow();
  auto saving = store_->SaveProjectAsync(*project, cancellation);
  co_await std::move(saving);
  auto syncing = sync_->SyncAsync(cancellation);
  co_await std::move(syncing);
  co_return project;
}

}  // namespace modules::chat
