#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/TimeProvider.h"
#include "modules/chat/contracts/IChatStore.h"

namespace modules::chat {

// The chat store as one JSON file per record under a root folder: "sessions", "projects", "agents",
// "runners", "schedules", "workflows" and "runs" hold "<file name of the id>.json" each, beside
// "settings.json" and "tombstones.json". The agents, the runners and the deletion markers are read and
// written on the pool, never on the caller's thread (the frame's): their task ends when the files are
// done; every other operation works on the files at once and returns a completed task. A file that cannot be
// read counts as absent, and is moved aside before a save replaces it. Deleting writes a deletion marker
// first and removes the file only once the marker is kept; the marker file is read, changed and written under
// a lock file beside it
// ("tombstones.json.lock"), so processes sharing the folder lose no marker.
class LocalChatCache : public IChatStore {
 public:
  // `clock` gives the current UTC time of deletion markers; the system clock when null.
  explicit LocalChatCache(std::filesystem::path root, std::shared_ptr<base::TimeProvider> clock = nullptr);

  const std::filesystem::path& Root() const { return root_; }

  // An id of ASCII letters and digits as it is; any other id (the empty one included) as the first 16
  // bytes of the SHA-256 of its UTF-8 bytes in 32 upper-case hexadecimal digits, so no id reaches a
  // path unhashed.
  static std::string Safe(std::string_view id);

  // Session files that are there but cannot be read are left out, and named by UnreadableSessions. A
  // cancelled listing stops between two files and leaves UnreadableSessions as it was.
  base::Task<List<ChatSessionHeader>> ListSessionsAsync(Token cancellation) override;
  // One sentence for each session file the last listing could not read: which file, and why.
  std::vector<std::string> UnreadableSessions() const;
  base::Task<std::optional<ChatSessionData>> LoadSessionAsync(std::string id, Token cancellation) override;
  base::Task<> SaveSessionAsync(ChatSessionData session, Token cancellation) override;
  base::Task<> DeleteSessionAsync(std::string id, Token cancellation) override;
  // Sanitised, so bounds and allowed values hold for every record this store hands out.
  base::Task<std::optional<ChatSettingsData>> LoadSettingsAsync(Token cancellation) override;
  base::Task<> SaveSettingsAsync(ChatSettingsData settings, Token cancellation) override;
  base::Task<List<ChatProjectData>> ListProjectsAsync(Token cancellation) override;
  // Reads the project's own file only; a file that holds another id is not that project.
  base::Task<std::optional<ChatProjectData>> LoadProjectAsync(std::string id, Token cancellation) override;
  base::Task<> SaveProjectAsync(ChatProjectData project, Token cancellation) override;
  base::Task<> DeleteProjectAsync(std::string id, Token cancellation) override;
  base::Task<List<ChatAgentData>> ListAgentsAsync(Token cancellation) override;
  base::Task<> SaveAgentAsync(ChatAgentData agent, Token cancellation) override;
  base::Task<> DeleteAgentAsync(std::string id, Token cancellation) override;
  base::Task<List<RunnerData>> ListRunnersAsync(Token cancellation) override;
  base::Task<> SaveRunnerAsync(RunnerData runner, Token cancellation) override;
  base::Task<> DeleteRunnerAsync(std::string id, Token cancellation) override;
  base::Task<List<ChatScheduleData>> ListSchedulesAsync(Token cancellation) override;
  base::Task<> SaveScheduleAsync(ChatScheduleData schedule, Token cancellation) override;
  // Workflows without an id or a document are left out: they can be neither opened nor saved.
  base::Task<List<WorkflowData>> ListWorkflowsAsync(Token cancellation) override;
  base::Task<> SaveWorkflowAsync(WorkflowData workflow, Token cancellation) override;
  base::Task<> DeleteWorkflowAsync(std::string id, Token cancellation) override;
  base::Task<List<AgentRunData>> ListRunsAsync(Token cancellation) override;
  base::Task<> SaveRunAsync(AgentRunData run, Token cancellation) override;
  base::Task<TombstoneList> ListTombstonesAsync(Token cancellation) override;
  // Nothing is written when the stored marker of the key is as new or newer; otherwise the marker
  // replaces every entry of its key, at the end of the list.
  base::Task<> SaveTombstoneAsync(ChatTombstone tombstone, Token cancellation) override;
  // Markers dated before the cut-off go; the file is rewritten only when one went.
  base::Task<> PurgeTombstonesAsync(base::DateTime olderThanUtc, Token cancellation) override;

 private:
  // `work` on the pool after every turn asked before it has ended: a listing asked after a save sees
  // what it saved.
  template <class F>
  base::Task<std::invoke_result_t<F&>> InTurn(F work);
  std::filesystem::path FileOf(const char* folder, const NullableText& id) const;
  template <class R>
  std::vector<R> ReadFolder(const char* folder, std::vector<std::filesystem::path>* unreadable = nullptr,
                            const Token& cancellation = {}) const;
  template <class R>
  void SaveRecord(const char* folder, const R& record);
  // Faults with an IOException, the record left in place, when the marker cannot be written.
  base::Task<> DeleteAsync(const char* folder, const char* kind, std::string id);
  // Under the marker file's lock, which other programs share: on the pool only.
  void SaveMarker(const ChatTombstone& tombstone);
  void PurgeMarkers(base::DateTime olderThanUtc);
  // Before a file is replaced: one there that cannot be read as an R is moved aside, so that what it
  // held (a session, every account, every marker) is not lost to the write.
  template <class R>
  void KeepUnreadable(const std::filesystem::path& path) const;
  void MoveAside(const std::filesystem::path& path) const;

  std::filesystem::path root_;
  std::shared_ptr<base::TimeProvider> clock_;
  // The read, change and write of the marker file take turns: two at once would lose a marker. The
  // threads of this process through the mutex, other processes through the lock file.
  std::mutex tombstones_;
  mutable std::mutex unreadableLock_;
  std::vector<std::filesystem::path> unreadableSessions_;
  std::mutex turnLock_;
  base::Task<> turn_ = base::CompletedTask();
};

}  // namespace modules::chat
