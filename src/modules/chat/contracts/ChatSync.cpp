/*
 * Brings two chat stores level, the newer record winning, and carries deletions across as markers.
 * Markers are merged and saved to both stores first, because the record steps use the merged set
 * to tell a deleted record from one the other side has yet to receive. Sessions go next, then
 * settings, then projects, agents, runners and workflows, with listed records compared in both
 * directions. Old markers are purged last. Steps run one after another, and an exception ends the
 * run with the work done so far left in place.
 */
#include "modules/chat/contracts/ChatSync.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/DateTimeOffset.h"
#include "base/Exceptions.h"

namespace modules::chat {
namespace {

using Token = base::CancellationToken;
template <class T>
using List = base::wire::List<T>;
// Marker key → deletion time in ticks, whatever the time's kind.
using Markers = std::unordered_map<std::string, std::int64_t>;

[[noreturn]] void Duplicate(const std::string& key) {
  throw base::ArgumentException("An item with the same key has already been added. Key: " + key);
}

// Records of one list by id, in list order; a repeated id fails before anything is copied.
template <class R>
std::unordered_map<std::string, const R*> ById(const List<R>& records) {
  std::unordered_map<std::string, const R*> index;
  if (records)
    for (const R& record : *records)
      if (!index.emplace(TextOf(record.Id), &record).second) Duplicate(TextOf(record.Id));
  // The pointers lead into the list, so the list has to outlive the index; callers keep both as
  // locals of one coroutine.
  return index;
}

// Lets a loop run over an absent list as over an empty one; the static vector keeps the returned
// reference valid in that case.
template <class R>
const std::vector<R>& Items(const List<R>& records) {
  static const std::vector<R> none;
  return records ? *records : none;
}

// The markers of one list in list order, by key; null entries (a hand-edited file) are skipped.
struct MarkerList {
  std::vector<ChatTombstone> Ordered;
  std::unordered_map<std::string, std::size_t> Place;

  explicit MarkerList(const TombstoneList& list) {
    if (!list) return;
    for (const auto& entry : *list) {
      if (!entry) continue;
      // The size before the push is the position the entry is about to take, which keeps Place and
      // Ordered in step.
      if (!Place.emplace(entry->Key(), Ordered.size()).second) Duplicate(entry->Key());
      Ordered.push_back(*entry);
    }
  }
  const ChatTombstone* Find(const std::string& key) const {
    const auto found = Place.find(key);
    return found == Place.end() ? nullptr : &Ordered[found->second];
  }
};

// A tie goes to the deletion: a marker at 100 covers a record updated at 100 or earlier, while one
// updated at 101 survives.
bool Covers(const Markers& markers, const std::string& key, const base::DateTime& updated) {
  const auto found = markers.find(key);
  return found != markers.end() && found->second >= updated.Ticks();
}

// Unites both marker lists, the later deletion winning per key, and saves a marker to a store that
// lacks it or holds an older one. With 50 in the local store and 80 in the remote one, 80 is kept
// and saved to the local store alone.
base::Task<Markers> MergeMarkersAsync(std::shared_ptr<IChatStore> local, std::shared_ptr<IChatStore> remote,
                                      Token cancellation) {
  auto listingLocal = local->ListTombstonesAsync(cancellation);
  const TombstoneList localList = co_await std::move(listingLocal);
  auto listingRemote = remote->ListTombstonesAsync(cancellation);
  const TombstoneList remoteList = co_await std::move(listingRemote);
  const MarkerList ours(localList);
  const MarkerList theirs(remoteList);

  // A copy, because ours must stay as it was listed for the comparisons that decide what to save.
  MarkerList merged = ours;
  for (const ChatTombstone& marker : theirs.Ordered) {
    const std::string key = marker.Key();
    const auto found = merged.Place.find(key);
    if (found == merged.Place.end()) {
      merged.Place.emplace(key, merged.Ordered.size());
      merged.Ordered.push_back(marker);
    } else if (merged.Ordered[found->second].DeletedUtc.Ticks() < marker.DeletedUtc.Ticks()) {
      merged.Ordered[found->second] = marker;
    }
  }

  Markers markers;
  for (const ChatTombstone& marker : merged.Ordered) {
    const std::string key = marker.Key();
    const std::int64_t ticks = marker.DeletedUtc.Ticks();
    markers.emplace(key, ticks);
    if (const ChatTombstone* held = ours.Find(key); !held || held->DeletedUtc.Ticks() < ticks) {
      auto saving = local->SaveTombstoneAsync(marker, cancellation);
      co_await std::move(saving);
    }
    if (const ChatTombstone* held = theirs.Find(key); !held || held->DeletedUtc.Ticks() < ticks) {
      auto saving = remote->SaveTombstoneAsync(marker, cancellation);
      co_await std::move(saving);
    }
  }
  co_return markers;
}

// One direction of the session step: `from`'s headers against `to`'s.
base::Task<> SessionsOneWayAsync(std::shared_ptr<IChatStore> from, std::shared_ptr<IChatStore> to,
                                 const List<ChatSessionHeader>& headers,
                                 const std::unordered_map<std::string, const ChatSessionHeader*>& there,
                                 const Markers& markers, std::int32_t& copied, std::int32_t& tombstoned,
                                 Token cancellation) {
  // The headers, index, markers and counters are references into the caller's frame, valid because
  // the caller awaits this task before going on.
  for (const ChatSessionHeader& header : Items(headers)) {
    const std::string id = TextOf(header.Id);
    // The prefix and id have to spell the same text as the marker's Key(). A covered session is
    // deleted from the side it was listed on; the other direction deals with its counterpart.
    if (Covers(markers, "session:" + id, header.UpdatedUtc)) {
      auto deleting = from->DeleteSessionAsync(id, cancellation);
      co_await std::move(deleting);
      ++tombstoned;
      continue;
    }
    // Equal times count as up to date, so a session is copied only when the other side lacks it or
    // holds an older one.
    if (const auto found = there.find(id);
        found != there.end() && found->second->UpdatedUtc.Ticks() >= header.UpdatedUtc.Ticks())
      continue;
    // The listing holds headers alone, so the full session is fetched; one that has gone since the
    // listing is skipped and not counted.
    auto loading = from->LoadSessionAsync(id, cancellation);
    const std::optional<ChatSessionData> session = co_await std::move(loading);
    if (!session) continue;
    auto saving = to->SaveSessionAsync(*session, cancellation);
    co_await std::move(saving);
    ++copied;
  }
}

// The record moves whole, without merging single settings, and no marker is consulted. Local 200
// against remote 150 overwrites the remote one; equal times move nothing.
base::Task<> SettingsAsync(std::shared_ptr<IChatStore> local, std::shared_ptr<IChatStore> remote, bool& moved,
                           Token cancellation) {
  auto loadingLocal = local->LoadSettingsAsync(cancellation);
  const std::optional<ChatSettingsData> ours = co_await std::move(loadingLocal);
  auto loadingRemote = remote->LoadSettingsAsync(cancellation);
  const std::optional<ChatSettingsData> theirs = co_await std::move(loadingRemote);
  if (!ours && !theirs) co_return;
  if (ours && (!theirs || theirs->UpdatedUtc.Ticks() < ours->UpdatedUtc.Ticks())) {
    auto saving = remote->SaveSettingsAsync(*ours, cancellation);
    co_await std::move(saving);
    moved = true;
  } else if (theirs && (!ours || ours->UpdatedUtc.Ticks() < theirs->UpdatedUtc.Ticks())) {
    auto saving = local->SaveSettingsAsync(*theirs, cancellation);
    co_await std::move(saving);
    moved = true;
  }
}

// Projects, agents, runners and workflows: the listed records are themselves copied.
template <class R>
struct Step {
  // Doubles as the marker key's prefix, as in "project:p1", so it has to match what the markers'
  // Key() gives.
  const char* Name;
  base::Task<List<R>> (IChatStore::*ListAsync)(Token);
  base::Task<> (IChatStore::*SaveAsync)(R, Token);
  base::Task<> (IChatStore::*DeleteAsync)(std::string, Token);
};

template <class R>
base::Task<> RecordsOneWayAsync(const Step<R>& kind, std::shared_ptr<IChatStore> from,
                                std::shared_ptr<IChatStore> to, const List<R>& records,
                                const std::unordered_map<std::string, const R*>& there,
                                const Markers& markers, ChatSyncResult& result, Token cancellation) {
  for (const R& record : Items(records)) {
    const std::string id = TextOf(record.Id);
    if (Covers(markers, std::string(kind.Name) + ":" + id, record.UpdatedUtc)) {
      auto deleting = ((*from).*kind.DeleteAsync)(id, cancellation);
      co_await std::move(deleting);
      ++result.Tombstoned;
      continue;
    }
    if (const auto found = there.find(id);
        found != there.end() && found->second->UpdatedUtc.Ticks() >= record.UpdatedUtc.Ticks())
      continue;
    auto saving = ((*to).*kind.SaveAsync)(record, cancellation);
    co_await std::move(saving);
    // One counter for all four record types and both directions.
    ++result.ProjectsMoved;
  }
}

// Takes the step by value: the callers pass a temporary that is gone by the time the task is
// awaited, and the one-way calls refer to this copy.
template <class R>
base::Task<> RecordsAsync(Step<R> kind, std::shared_ptr<IChatStore> local, std::shared_ptr<IChatStore> remote,
                          const Markers& markers, ChatSyncResult& result, Token cancellation) {
  auto listingLocal = ((*local).*kind.ListAsync)(cancellation);
  const List<R> ours = co_await std::move(listingLocal);
  auto listingRemote = ((*remote).*kind.ListAsync)(cancellation);
  const List<R> theirs = co_await std::move(listingRemote);
  // Both indexes are taken before anything is copied, so the second pass compares with the
  // listings as they were and does not send back what the first pass wrote.
  const auto oursById = ById(ours);
  const auto theirsById = ById(theirs);
  auto up = RecordsOneWayAsync(kind, local, remote, ours, theirsById, markers, result, cancellation);
  co_await std::move(up);
  auto down = RecordsOneWayAsync(kind, remote, local, theirs, oursById, markers, result, cancellation);
  co_await std::move(down);
}

}  // namespace

base::Task<ChatSyncResult> ChatSync::SyncAsync(std::shared_ptr<IChatStore> local,
                                               std::shared_ptr<IChatStore> remote,
                                               base::CancellationToken cancellation,
                                               std::optional<base::DateTime> now) {
  ChatSyncResult result;
  auto merging = MergeMarkersAsync(local, remote, cancellation);
  const Markers markers = co_await std::move(merging);

  auto listingLocal = local->ListSessionsAsync(cancellation);
  const List<ChatSessionHeader> ours = co_await std::move(listingLocal);
  auto listingRemote = remote->ListSessionsAsync(cancellation);
  const List<ChatSessionHeader> theirs = co_await std::move(listingRemote);
  const auto oursById = ById(ours);
  const auto theirsById = ById(theirs);
  // Both directions add to Tombstoned, so a session deleted on both sides counts twice.
  auto up = SessionsOneWayAsync(local, remote, ours, theirsById, markers, result.Pushed, result.Tombstoned,
                                cancellation);
  co_await std::move(up);
  // With a marker at 100, a local copy at 90 and a remote one at 120, the first pass deletes the
  // local copy and this one pulls the remote, since 120 is past the marker and newer than the
  // listed 90.
  auto down = SessionsOneWayAsync(remote, local, theirs, oursById, markers, result.Pulled, result.Tombstoned,
                                  cancellation);
  co_await std::move(down);

  auto settings = SettingsAsync(local, remote, result.SettingsMoved, cancellation);
  co_await std::move(settings);

  auto projects =
      RecordsAsync(Step<ChatProjectData>{"project", &IChatStore::ListProjectsAsync,
                                         &IChatStore::SaveProjectAsync, &IChatStore::DeleteProjectAsync},
                   local, remote, markers, result, cancellation);
  co_await std::move(projects);
  auto agents = RecordsAsync(Step<ChatAgentData>{"agent", &IChatStore::ListAgentsAsync,
                                                 &IChatStore::SaveAgentAsync, &IChatStore::DeleteAgentAsync},
                             local, remote, markers, result, cancellation);
  co_await std::move(agents);
  auto runners = RecordsAsync(Step<RunnerData>{"runner", &IChatStore::ListRunnersAsync,
                                               &IChatStore::SaveRunnerAsync, &IChatStore::DeleteRunnerAsync},
                              local, remote, markers, result, cancellation);
  co_await std::move(runners);
  auto workflows =
      RecordsAsync(Step<WorkflowData>{"workflow", &IChatStore::ListWorkflowsAsync,
                                      &IChatStore::SaveWorkflowAsync, &IChatStore::DeleteWorkflowAsync},
                   local, remote, markers, result, cancellation);
  co_await std::move(workflows);

  const base::DateTime reference = now ? *now : base::DateTimeOffset::UtcNow().UtcDateTime();
  // The difference is taken on raw ticks and marked UTC, whatever kind the given time had.
  const base::DateTime cutoff(reference.Ticks() - KeepMarkersTicks, base::DateTimeKind::Utc);
  // Both stores get the same cutoff: a marker purged on one side alone would be copied back by the
  // next merge. Purging waits until the markers have been applied to the records.
  auto purgingLocal = local->PurgeTombstonesAsync(cutoff, cancellation);
  co_await std::move(purgingLocal);
  auto purgingRemote = remote->PurgeTombstonesAsync(cutoff, cancellation);
  co_await std::move(purgingRemote);
  co_return result;
}

}  // namespace modules::chat
