/*
 * Keeps chat records as JSON files under one root: a folder per record type with a file per id,
 * plus a settings file and a file of deletion markers. Lists read a folder, sort it and return a
 * shared list; saves move an unreadable old file aside before writing. Deletes write a marker
 * before removing the file. Agent and runner lists and saves, and the marker list, go through
 * InTurn, which runs them one after another on the pool. Changes to the marker file hold both a
 * mutex and a lock file.
 */
#include "modules/chat/formats/LocalChatCache.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <system_error>
#include <type_traits>

#include "base/Crypto.h"
#include "base/DateTimeOffset.h"
#include "base/Exceptions.h"
#include "base/FileLock.h"
#include "base/Files.h"
#include "base/Hex.h"
#include "base/SynchronizationContext.h"
#include "base/Text.h"
#include "modules/chat/contracts/ChatSettingsSanitiser.h"
#include "modules/chat/formats/LocalChatFile.h"

namespace modules::chat {
namespace {

namespace fs = std::filesystem;

// These are names on disk: after changing one, files already stored under the old name are no
// longer found.
constexpr const char* Sessions = "sessions";
constexpr const char* Projects = "projects";
constexpr const char* Agents = "agents";
constexpr const char* Runners = "runners";
constexpr const char* Schedules = "schedules";
constexpr const char* Workflows = "workflows";
constexpr const char* Runs = "runs";
constexpr const char* SettingsFile = "settings.json";
constexpr const char* TombstonesFile = "tombstones.json";

// Runs `work` on the pool once `previous` has ended, however it ended (a failed turn is its own
// caller's to hear).
template <class T, class F>
base::Task<T> AfterTurn(base::Task<> previous, F work) {
  try {
    co_await std::move(previous);
  } catch (...) {
  }
  base::Task<T> running = base::Run(std::move(work));
  // Both branches await the work, so its exception reaches the caller; only an exception from the
  // turn before is dropped.
  if constexpr (std::is_void_v<T>) {
    co_await std::move(running);
  } else {
    T value = co_await std::move(running);
    co_return value;
  }
}

base::Task<> Ended(base::Task<> turn) {
  try {
    co_await std::move(turn);
  } catch (...) {
  }
}

// Drops the result as well as the failure, so that a turn of any result type can be kept in turn_
// as a plain task.
template <class T>
base::Task<> Ended(base::Task<T> turn) {
  try {
    co_await std::move(turn);
  } catch (...) {
  }
}

// Fixed ranges rather than std::isalnum, whose answer depends on the locale; a file name must come
// out the same on every run.
bool IsAsciiLetterOrDigit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Ordinal, ignoring letter case; equal names keep their folder order (the sorts are stable).
bool ByName(const NullableText& a, const NullableText& b) {
  return base::CompareOrdinalIgnoreCase(TextOf(a), TextOf(b)) < 0;
}

template <class T>
base::wire::List<T> Shared(std::vector<T> items) {
  return base::wire::MakeList(std::move(items));
}

// Held while the marker file is read, changed and written. The folder is made first, so the lock
// file has a place. The markers are written on the pool, never on the frame, so they wait longer than a
// Save the user watches: another process writing its own markers holds the lock turn by turn.
base::FileLock LockMarkers(const fs::path& root) {
  base::Files::CreateFolder(root, "chat folder");
  // The lock's sentence names the folder itself.
  return base::FileLock(root / (std::string(TombstonesFile) + ".lock"), "the chat deletion markers",
                        std::chrono::seconds(10));
}

}  // namespace

LocalChatCache::LocalChatCache(fs::path root, std::shared_ptr<base::TimeProvider> clock)
    : root_(std::move(root)), clock_(std::move(clock)) {
  // A null clock means the system clock. It dates the deletion markers and the files moved aside.
  if (!clock_) clock_ = base::TimeProvider::System();
}

// Turns an id into a file name. "abc12" is used as it is; an empty id, or one with any other
// character such as a slash or a dot, is replaced by a hash, so it cannot lead out of its folder.
std::string LocalChatCache::Safe(std::string_view id) {
  if (!id.empty() && std::all_of(id.begin(), id.end(), IsAsciiLetterOrDigit)) return std::string(id);
  base::Crypto::Sha256Digest digest;
  if (!base::Crypto::Sha256(id, digest))
    throw base::InvalidOperationException("The file name of a chat record could not be computed.");
  std::string name;
  // The first 16 of the digest's 32 bytes, written as 32 hex characters. Changing the count would
  // lose track of files already stored under hashed names.
  for (int i = 0; i < 16; ++i) base::AppendHexByte(name, digest[i], true);
  return name;
}

fs::path LocalChatCache::FileOf(const char* folder, const NullableText& id) const {
  return root_ / folder / (Safe(TextOf(id)) + ".json");
}

template <class R>
std::vector<R> LocalChatCache::ReadFolder(const char* folder, std::vector<fs::path>* unreadable,
                                          const Token& cancellation) const {
  std::vector<R> records;
  std::error_code error;
  fs::directory_iterator entries(root_ / folder, error);
  // A folder that cannot be opened, such as one not created yet, counts as empty.
  if (error) return records;
  for (const fs::directory_entry& entry : entries) {
    // A folder of many files takes a while: a listing a newer one replaced stops between two files.
    cancellation.ThrowIfCancellationRequested();
    const fs::path& path = entry.path();
    // Lock files and other neighbours without the .json extension are passed over, and so is a
    // folder that happens to carry it.
    if (path.extension() != ".json" || entry.is_directory(error)) continue;
    bool failed = false;
    if (std::optional<R> record = LocalChatFile::Read<R>(path, &failed))
      records.push_back(std::move(*record));
    // One bad file does not end the listing; it is reported only to a caller that passed a list
    // for it.
    if (failed && unreadable) unreadable->push_back(path);
  }
  return records;
}

// Reads the file only to learn whether it can be read and drops the record. R must be the type
// about to be written, because a file is judged by whether it reads as that type.
template <class R>
void LocalChatCache::KeepUnreadable(const fs::path& path) const {
  bool unreadable = false;
  LocalChatFile::Read<R>(path, &unreadable);
  if (unreadable) MoveAside(path);
}

void LocalChatCache::MoveAside(const fs::path& path) const {
  const std::optional<fs::path> aside = base::Files::MoveAside(path, clock_->UtcNow(), "chat file");
  // Nothing was moved, so there is nothing to report.
  if (!aside) return;  // another save moved it first
  std::printf("tirsane-chat: %s could not be read; it is kept as %s and a new one is written\n",
              path.filename().c_str(), aside->filename().c_str());
  std::fflush(stdout);
}

template <class R>
void LocalChatCache::SaveRecord(const char* folder, const R& record) {
  const fs::path path = FileOf(folder, record.Id);
  // Must come before the write, which would otherwise replace the unreadable content with no copy
  // kept.
  KeepUnreadable<R>(path);
  LocalChatFile::Write(path, record);
}

// Adds or renews one marker, keeping at most one per key, and the later deletion time wins. With a
// stored time of 100 ticks, a new marker of 90 or 100 changes nothing, while one of 120 replaces
// it.
void LocalChatCache::SaveMarker(const ChatTombstone& tombstone) {
  std::lock_guard lock(tombstones_);
  const fs::path path = root_ / TombstonesFile;
  // The mutex orders threads of this cache and the lock file orders processes. Both are held from
  // the read to the write, so no marker added in between is lost. PurgeMarkers takes them in the
  // same order, which rules out a deadlock between the two.
  const base::FileLock shared = LockMarkers(root_);
  bool unreadable = false;
  const TombstoneList stored = LocalChatFile::Read<TombstoneList>(path, &unreadable).value_or(nullptr);
  const std::string key = tombstone.Key();
  std::vector<std::optional<ChatTombstone>> kept;
  if (stored) {
    for (const auto& entry : *stored)
      if (entry && entry->Key() == key) {
        // Returning here also leaves the file unwritten when the stored marker is at least as new.
        if (entry->DeletedUtc.Ticks() >= tombstone.DeletedUtc.Ticks()) return;
        break;
      }
    // Copies the others in their order, null entries included, and leaves out the older marker of
    // this key.
    for (const auto& entry : *stored)
      if (!entry || entry->Key() != key) kept.push_back(entry);
  }
  kept.push_back(tombstone);
  // An unreadable file gave no stored list, so the write below holds the new marker alone; the old
  // content survives only in the file moved aside.
  if (unreadable) MoveAside(path);
  LocalChatFile::Write(path, Shared(std::move(kept)));
}

base::Task<> LocalChatCache::DeleteAsync(const char* folder, const char* kind, std::string id) {
  // The id is copied into the marker, not moved, because the file path on the next line still
  // needs it. The time is taken now, not after a wait for the lock.
  ChatTombstone marker{kind, id, clock_->UtcNow()};
  fs::path file = FileOf(folder, id);
  // The marker file's lock may be held by another program: the wait is the pool's, never the caller's
  // (the frame's).
  base::Task<> deleting = base::Run([this, marker = std::move(marker), file = std::move(file)] {
    // The marker first: a record removed without its marker would come back with the next sync.
    SaveMarker(marker);
    // A missing or locked file is no failure: the marker removes the record everywhere.
    std::error_code ignored;
    fs::remove(file, ignored);
  });
  co_await std::move(deleting);
}

// Runs the work after all turns queued earlier have ended, and returns a task for its result. The
// work captures `this`, so the cache must outlive its queued turns.
template <class F>
base::Task<std::invoke_result_t<F&>> LocalChatCache::InTurn(F work) {
  using T = std::invoke_result_t<F&>;
  // Started without the caller's context: each turn resumes on the pool thread that ended the one
  // before, never waiting for a frame.
  base::SynchronizationContextScope free(nullptr);
  // Covers only reading and replacing turn_, so that two callers cannot chain to the same turn; it
  // is not held for the work itself.
  std::lock_guard lock(turnLock_);
  base::Task<T> turn = AfterTurn<T>(turn_, std::move(work));
  // The next caller waits for this turn's end, whatever its outcome, while the result and any
  // failure go to this caller.
  turn_ = Ended(turn);
  return turn;
}

base::Task<base::wire::List<ChatSessionHeader>> LocalChatCache::ListSessionsAsync(Token cancellation) {
  std::vector<fs::path> unreadable;
  std::vector<ChatSessionData> sessions = ReadFolder<ChatSessionData>(Sessions, &unreadable, cancellation);
  // Directory order is unspecified, so the paths are sorted to keep the reports in a steady order.
  std::sort(unreadable.begin(), unreadable.end());
  {
    std::lock_guard lock(unreadableLock_);
    // Replaces the earlier list as a whole. A cancelled listing throws before this point and
    // leaves the earlier one in place.
    unreadableSessions_ = std::move(unreadable);
  }
  // Newest first; sessions updated at the same tick keep the order the folder gave them.
  std::stable_sort(sessions.begin(), sessions.end(),
                   [](const auto& a, const auto& b) { return a.UpdatedUtc.Ticks() > b.UpdatedUtc.Ticks(); });
  std::vector<ChatSessionHeader> headers;
  headers.reserve(sessions.size());
  for (const ChatSessionData& session : sessions) {
    // Only these header fields outlive the listing; the rest of each session is read and then
    // dropped.
    ChatSessionHeader header{session.Id, session.Title, session.UpdatedUtc, session.ProjectId};
    header.AgentIds = session.AgentIds;
    headers.push_back(std::move(header));
  }
  co_return Shared(std::move(headers));
}

// Describes the files found by the last listing that finished, and is empty before the first. The
// problem is looked up when this is called, not when the listing ran.
std::vector<std::string> LocalChatCache::UnreadableSessions() const {
  std::lock_guard lock(unreadableLock_);
  std::vector<std::string> sentences;
  for (const fs::path& path : unreadableSessions_)
    sentences.push_back("The chat \"" + path.filename().string() + "\" could not be opened: its file " +
                        path.string() + " " + LocalChatFile::ProblemOf(path) + ".");
  return sentences;
}

base::Task<std::optional<ChatSessionData>> LocalChatCache::LoadSessionAsync(std::string id, Token) {
  co_return LocalChatFile::Read<ChatSessionData>(FileOf(Sessions, id));
}

base::Task<> LocalChatCache::SaveSessionAsync(ChatSessionData session, Token) {
  SaveRecord(Sessions, session);
  co_return;
}

base::Task<> LocalChatCache::DeleteSessionAsync(std::string id, Token) {
  // The marker carries this singular kind word, not the folder's name; the other deletes pair the
  // two in the same way.
  return DeleteAsync(Sessions, "session", std::move(id));
}

base::Task<std::optional<ChatSettingsData>> LocalChatCache::LoadSettingsAsync(Token) {
  std::optional<ChatSettingsData> settings = LocalChatFile::Read<ChatSettingsData>(root_ / SettingsFile);
  // Cleaned after each read, so callers get sanitised values whatever the file holds; missing
  // settings stay missing.
  if (settings) settings = ChatSettingsSanitiser::Sanitise(*settings);
  co_return settings;
}

base::Task<> LocalChatCache::SaveSettingsAsync(ChatSettingsData settings, Token) {
  const fs::path path = root_ / SettingsFile;
  // The settings file has a fixed place instead of an id, so SaveRecord's two steps are repeated
  // here.
  KeepUnreadable<ChatSettingsData>(path);
  LocalChatFile::Write(path, settings);
  co_return;
}

base::Task<base::wire::List<ChatProjectData>> LocalChatCache::ListProjectsAsync(Token) {
  auto projects = ReadFolder<ChatProjectData>(Projects);
  std::stable_sort(projects.begin(), projects.end(),
                   [](const auto& a, const auto& b) { return ByName(a.Name, b.Name); });
  co_return Shared(std::move(projects));
}

base::Task<std::optional<ChatProjectData>> LocalChatCache::LoadProjectAsync(std::string id, Token) {
  std::optional<ChatProjectData> project = LocalChatFile::Read<ChatProjectData>(FileOf(Projects, id));
  // A file whose stored id is not the one asked for counts as no project.
  if (project && project->Id != id) project.reset();
  co_return project;
}

base::Task<> LocalChatCache::SaveProjectAsync(ChatProjectData project, Token) {
  SaveRecord(Projects, project);
  co_return;
}

base::Task<> LocalChatCache::DeleteProjectAsync(std::string id, Token) {
  return DeleteAsync(Projects, "project", std::move(id));
}

base::Task<base::wire::List<ChatAgentData>> LocalChatCache::ListAgentsAsync(Token) {
  // Taking a turn keeps the listing from reading a file while an agent save queued in this cache
  // is writing it, and lets it see the saves queued before it.
  return InTurn([this]() -> base::wire::List<ChatAgentData> {
    auto agents = ReadFolder<ChatAgentData>(Agents);
    std::stable_sort(agents.begin(), agents.end(),
                     [](const auto& a, const auto& b) { return ByName(a.Name, b.Name); });
    return Shared(std::move(agents));
  });
}

base::Task<> LocalChatCache::SaveAgentAsync(ChatAgentData agent, Token) {
  // The agent is moved into the work, which may run long after this call has returned. Saves reach
  // the disk in the order they were queued.
  return InTurn([this, agent = std::move(agent)] { SaveRecord(Agents, agent); });
}

base::Task<> LocalChatCache::DeleteAgentAsync(std::string id, Token) {
  return DeleteAsync(Agents, "agent", std::move(id));
}

base::Task<base::wire::List<RunnerData>> LocalChatCache::ListRunnersAsync(Token) {
  // Runners share the one queue with agents and the marker list, so a slow turn of either delays
  // these too.
  return InTurn([this]() -> base::wire::List<RunnerData> {
    auto runners = ReadFolder<RunnerData>(Runners);
    std::stable_sort(runners.begin(), runners.end(),
                     [](const auto& a, const auto& b) { return ByName(a.DisplayName, b.DisplayName); });
    return Shared(std::move(runners));
  });
}

base::Task<> LocalChatCache::SaveRunnerAsync(RunnerData runner, Token) {
  return InTurn([this, runner = std::move(runner)] { SaveRecord(Runners, runner); });
}

base::Task<> LocalChatCache::DeleteRunnerAsync(std::string id, Token) {
  return DeleteAsync(Runners, "runner", std::move(id));
}

base::Task<base::wire::List<ChatScheduleData>> LocalChatCache::ListSchedulesAsync(Token) {
  auto schedules = ReadFolder<ChatScheduleData>(Schedules);
  std::stable_sort(schedules.begin(), schedules.end(),
                   [](const auto& a, const auto& b) { return ByName(a.Name, b.Name); });
  co_return Shared(std::move(schedules));
}

base::Task<> LocalChatCache::SaveScheduleAsync(ChatScheduleData schedule, Token) {
  SaveRecord(Schedules, schedule);
  co_return;
}

base::Task<base::wire::List<WorkflowData>> LocalChatCache::ListWorkflowsAsync(Token) {
  auto workflows = ReadFolder<WorkflowData>(Workflows);
  // Entries without an id or a document are left out of the list, but their files stay on disk.
  std::erase_if(workflows, [](const WorkflowData& workflow) { return !workflow.Id || !workflow.Document; });
  std::stable_sort(workflows.begin(), workflows.end(),
                   [](const auto& a, const auto& b) { return ByName(a.Name, b.Name); });
  co_return Shared(std::move(workflows));
}

base::Task<> LocalChatCache::SaveWorkflowAsync(WorkflowData workflow, Token) {
  SaveRecord(Workflows, workflow);
  co_return;
}

base::Task<> LocalChatCache::DeleteWorkflowAsync(std::string id, Token) {
  return DeleteAsync(Workflows, "workflow", std::move(id));
}

base::Task<base::wire::List<AgentRunData>> LocalChatCache::ListRunsAsync(Token) {
  auto runs = ReadFolder<AgentRunData>(Runs);
  // Newest start first, unlike the lists sorted by name.
  std::stable_sort(runs.begin(), runs.end(),
                   [](const auto& a, const auto& b) { return a.StartedUtc.Ticks() > b.StartedUtc.Ticks(); });
  co_return Shared(std::move(runs));
}

base::Task<> LocalChatCache::SaveRunAsync(AgentRunData run, Token) {
  SaveRecord(Runs, run);
  co_return;
}

base::Task<TombstoneList> LocalChatCache::ListTombstonesAsync(Token) {
  return InTurn([this]() -> TombstoneList {
    // Keeps this read apart from a marker change on another thread, since deletes and purges take
    // the mutex without queueing for a turn.
    std::lock_guard lock(tombstones_);
    TombstoneList stored = LocalChatFile::Read<TombstoneList>(root_ / TombstonesFile).value_or(nullptr);
    // Callers get an empty list, not null, when there is no stored one.
    return stored ? stored : base::wire::EmptyList<std::optional<ChatTombstone>>();
  });
}

base::Task<> LocalChatCache::SaveTombstoneAsync(ChatTombstone tombstone, Token) {
  // Run on the pool because SaveMarker can wait for the lock file; awaiting it hands a failure to
  // the caller.
  base::Task<> saving = base::Run([this, tombstone = std::move(tombstone)] { SaveMarker(tombstone); });
  co_await std::move(saving);
}

base::Task<> LocalChatCache::PurgeTombstonesAsync(base::DateTime olderThanUtc, Token) {
  base::Task<> purging = base::Run([this, olderThanUtc] { PurgeMarkers(olderThanUtc); });
  co_await std::move(purging);
}

// Drops the markers deleted before the given time. With a limit of 100 ticks, a marker of 99 goes
// and one of 100 stays.
void LocalChatCache::PurgeMarkers(base::DateTime olderThanUtc) {
  std::lock_guard lock(tombstones_);
  const fs::path path = root_ / TombstonesFile;
  const base::FileLock shared = LockMarkers(root_);
  const TombstoneList stored = LocalChatFile::Read<TombstoneList>(path).value_or(nullptr);
  // With no list read there is nothing to purge, and the file is left as it is.
  if (!stored) return;
  std::vector<std::optional<ChatTombstone>> kept;
  // Null entries have no time to compare and are kept.
  for (const auto& entry : *stored)
    if (!entry || entry->DeletedUtc.Ticks() >= olderThanUtc.Ticks()) kept.push_back(entry);
  // The file is rewritten only when at least one marker was dropped.
  if (kept.size() < stored->size()) LocalChatFile::Write(path, Shared(std::move(kept)));
}

}  // namespace modules::chat
