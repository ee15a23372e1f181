#include "modules/chat/screens/workflows/WorkflowDraftStore.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <utility>

#include "base/ErrorSentence.h"
#include "base/Exceptions.h"
#include "base/Files.h"
#include "base/ThreadPool.h"
#include "base/TimeProvider.h"
#include "modules/chat/formats/LocalChatFile.h"

namespace modules::chat {
namespace {

std::optional<std::filesystem::path> PathIn(const std::filesystem::path& folder,
                                            const std::string& workflowId) {
  // Ids are the store's (hexadecimal digits); anything else could reach outside the folder.
  const bool plain = !workflowId.empty() && workflowId.size() <= 64 &&
                     std::all_of(workflowId.begin(), workflowId.end(), [](char c) {
                       return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                              c == '-' || c == '_';
                     });
  if (!plain) return std::nullopt;
  return folder / (workflowId + ".json");
}

// Why the reader refused the draft, to follow "the draft": "is not a regular file", "could not be read:
// permission denied".
std::string ReasonOf(const base::FileRefusedException& refused) {
  if (refused.Error() == 0) return refused.Rule();
  return "could not be read: " + base::ErrorSentence::Reason(refused.Error());
}

// Removes the draft itself: a link in its place goes, never what it leads to.
void RemoveDraft(const std::filesystem::path& path) {
  std::error_code error;
  const auto status = std::filesystem::symlink_status(path, error);
  if (error || status.type() == std::filesystem::file_type::not_found) return;
  // A folder in a draft's place is not the program's to empty; the next read moves it aside.
  if (status.type() == std::filesystem::file_type::directory) return;
  std::filesystem::remove(path, error);
  if (error)
    throw base::IOException("Could not remove the workflow draft '" + path.string() +
                            "': " + base::ErrorSentence::Reason(error) + ".");
}

}  // namespace

const std::uintmax_t WorkflowDraftStore::MaxBytes = LocalChatFile::MaxBytes;

WorkflowDraftStore::WorkflowDraftStore(std::filesystem::path folder,
                                       std::shared_ptr<base::TimeProvider> clock, Tracker track)
    : shared_(std::make_shared<Shared>()), clock_(std::move(clock)), track_(std::move(track)) {
  shared_->folder = std::move(folder);
  if (!clock_) clock_ = base::TimeProvider::System();
}

WorkflowDraftStore::~WorkflowDraftStore() = default;

std::optional<std::filesystem::path> WorkflowDraftStore::PathFor(const std::string& workflowId) const {
  return PathIn(shared_->folder, workflowId);
}

WorkflowDraftStore::Loaded WorkflowDraftStore::Load(const std::string& workflowId) const {
  const auto path = PathFor(workflowId);
  if (!path) return {};
  {
    std::lock_guard lock(shared_->mutex);
    if (const auto queued = shared_->queued.find(workflowId); queued != shared_->queued.end())
      return {queued->second ? std::optional<std::string>(*queued->second) : std::nullopt, std::nullopt};
  }
  std::optional<std::string> text;
  try {
    text = base::Files::ReadSmallFile(*path, MaxBytes);
  } catch (const base::FileRefusedException& refused) {
    // A folder, a pipe, a device or a file past the bound: kept aside, the stored steps open.
    return {std::nullopt, SetAside(*path, ReasonOf(refused))};
  }
  if (!text || text->empty()) return {};
  return {std::move(text), std::nullopt};
}

void WorkflowDraftStore::Keep(const std::string& workflowId, std::string snapshot,
                              const std::string& stored) {
  if (snapshot == stored) {
    Forget(workflowId);
    return;
  }
  Queue(workflowId, std::make_shared<const std::string>(std::move(snapshot)));
}

void WorkflowDraftStore::Forget(const std::string& workflowId) {
  Queue(workflowId, nullptr);
}

std::string WorkflowDraftStore::PutAside(const std::string& workflowId) {
  const auto path = PathFor(workflowId);
  return path ? SetAside(*path, "is damaged") : std::string();
}

std::string WorkflowDraftStore::SetAside(const std::filesystem::path& path, const std::string& reason) const {
  // Said first, as the header may only have room for the start of it.
  try {
    base::Files::MoveAside(path, clock_->UtcNow(), "workflow draft");
    return "Unsaved steps set aside \u2014 the draft " + reason + ". The saved steps are shown.";
  } catch (const base::IOException& kept) {
    return "Unsaved steps not restored \u2014 the draft " + reason + ". " + kept.Message();
  }
}

void WorkflowDraftStore::Queue(const std::string& workflowId, std::shared_ptr<const std::string> snapshot) {
  if (!PathFor(workflowId)) return;
  {
    std::lock_guard lock(shared_->mutex);
    shared_->queued[workflowId] = std::move(snapshot);
    if (shared_->writing) return;
    shared_->writing = true;
  }
  base::Task<> writing = base::Run([shared = shared_] { WriteQueued(shared); });
  if (track_) track_(std::move(writing));
}

void WorkflowDraftStore::WriteQueued(const std::shared_ptr<Shared>& shared) {
  std::exception_ptr failed;
  for (;;) {
    std::string id;
    std::shared_ptr<const std::string> snapshot;
    {
      std::lock_guard lock(shared->mutex);
      if (shared->queued.empty()) {
        shared->writing = false;
        shared->idle.notify_all();
        break;
      }
      auto first = shared->queued.begin();
      // Still listed while written, so a read in between sees this version rather than the file's old one.
      id = first->first;
      snapshot = first->second;
    }
    const std::filesystem::path path = *PathIn(shared->folder, id);
    try {
      if (snapshot) {
        base::Files::CreatePrivateFolder(shared->folder, "workflow drafts folder");
        base::Files::WriteAllTextAtomic(path, *snapshot, base::Files::Access::OwnerOnly);
      } else {
        RemoveDraft(path);
      }
    } catch (...) {
      failed = std::current_exception();
    }
    std::lock_guard lock(shared->mutex);
    // A newer version queued meanwhile stays for the next turn.
    if (const auto entry = shared->queued.find(id);
        entry != shared->queued.end() && entry->second == snapshot)
      shared->queued.erase(entry);
  }
  if (failed) std::rethrow_exception(failed);
}

void WorkflowDraftStore::WaitForWrites() const {
  std::unique_lock lock(shared_->mutex);
  shared_->idle.wait(lock, [&] { return !shared_->writing; });
}

}  // namespace modules::chat
