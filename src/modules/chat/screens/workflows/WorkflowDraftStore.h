#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "base/Task.h"

namespace base {
class TimeProvider;
}

namespace modules::chat {

// The designer's unsaved canvas of each stored workflow, one snapshot file a workflow in a folder of
// the chat data ("<id>.json"), so that neither opening another workflow nor closing the window loses
// steps the store would not take yet. A draft is read as the profile's other files are (a regular file
// only, bounded, never a wait on a pipe) and written through the program's owner-only writer on the
// pool, the latest canvas of a workflow winning over one still queued; what cannot be read is moved
// aside and said, and the stored workflow opens as it is.
class WorkflowDraftStore {
 public:
  // A write the store starts; the owner tracks it, so that a close waits for it.
  using Tracker = std::function<void(base::Task<>)>;

  struct Loaded {
    // The kept snapshot text, or none.
    std::optional<std::string> Text;
    // Why a draft that was there could not be used, for the page's header.
    std::optional<std::string> Problem;
  };

  WorkflowDraftStore(std::filesystem::path folder, std::shared_ptr<base::TimeProvider> clock,
                     Tracker track = {});
  ~WorkflowDraftStore();
  WorkflowDraftStore(const WorkflowDraftStore&) = delete;
  WorkflowDraftStore& operator=(const WorkflowDraftStore&) = delete;

  const std::filesystem::path& Folder() const { return shared_->folder; }
  // The draft as the last Keep or Forget left it, queued or written.
  Loaded Load(const std::string& workflowId) const;
  // Keeps the canvas's snapshot, or forgets the draft when the canvas is what is stored.
  void Keep(const std::string& workflowId, std::string snapshot, const std::string& stored);
  void Forget(const std::string& workflowId);
  // Moves a draft that could not be used (not a snapshot) out of the way and says so.
  std::string PutAside(const std::string& workflowId);
  // Blocks until what was queued is on disk. Tests only; the window tracks the writes instead.
  void WaitForWrites() const;

  // The most a draft may hold, as much as a stored workflow may.
  static const std::uintmax_t MaxBytes;

 private:
  struct Shared {
    std::filesystem::path folder;
    std::mutex mutex;
    std::condition_variable idle;
    // What is still to be written for each workflow: a snapshot, or null to remove the draft.
    std::map<std::string, std::shared_ptr<const std::string>> queued;
    bool writing = false;
  };

  // None for an id that cannot name a file of this folder.
  std::optional<std::filesystem::path> PathFor(const std::string& workflowId) const;
  void Queue(const std::string& workflowId, std::shared_ptr<const std::string> snapshot);
  // Moves an unusable draft aside; the header's sentence saying so and why.
  std::string SetAside(const std::filesystem::path& path, const std::string& reason) const;
  static void WriteQueued(const std::shared_ptr<Shared>& shared);

  std::shared_ptr<Shared> shared_;
  std::shared_ptr<base::TimeProvider> clock_;
  Tracker track_;
};

}  // namespace modules::chat
