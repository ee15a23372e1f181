/*
 * Runs the file-backed chat store against real folders. Each fixture test gets its own temporary
 * folder, a held clock and a store over both, and then mixes the store's own files with hand-made
 * ones to see what is listed, left out, moved aside or refused. Store calls return tasks, so a
 * test waits for one before it looks at the folder. Later tests add a second store, threads, child
 * processes or a small mounted disk, which puts the same files under contention or makes writes
 * fail.
 */
#include "modules/chat/formats/LocalChatCache.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

#include "base/CancellationToken.h"
#include "base/Exceptions.h"
#include "base/Files.h"
#include "base/FrameThreadReads.h"
#include "modules/chat/ChatStoreFixture.h"
#include "modules/chat/contracts/ChatRelayJson.h"
#include "modules/chat/contracts/ChatSearch.h"
#include "modules/chat/contracts/ChatSync.h"
#include "modules/chat/formats/LocalChatFile.h"
#include "support/FrameReadRefusal.h"
#include "support/HeldClock.h"
#include "support/RunProgram.h"

namespace modules::chat {
namespace {

namespace fs = std::filesystem;
using store_test::TempFolder;
using store_test::Utc;

// Gives the tests a store on a folder of their own, helpers that go round the store to plant and
// list files, and a fixed present: Utc(10) is 10 March 2026, which shows up in marker dates and in
// the names of files moved aside.
class LocalChatCacheTest : public ::testing::Test {
 protected:
  // The clock gets a function and not a date, so now_ is looked up when the function runs.
  LocalChatCacheTest()
      : store_(folder_.Path(), std::make_shared<test_support::HeldClock>([this] { return now_; })) {}

  // Writes the text byte for byte, without the store, so a test can plant damaged or foreign
  // files. The stream is a temporary and closes at the end of its statement, so the store sees the
  // whole file afterwards.
  void Put(const fs::path& relative, std::string_view text) {
    fs::create_directories((folder_.Path() / relative).parent_path());
    std::ofstream(folder_.Path() / relative, std::ios::binary) << text;
  }
  std::vector<std::string> Names(const fs::path& relative = {}) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_.Path() / relative))
      names.push_back(entry.path().filename().string());
    // A directory is walked in no particular order, so the names are sorted to be comparable with
    // a fixed list.
    std::sort(names.begin(), names.end());
    return names;
  }
  // Renders each marker as its key and day, for example session:s1@10, in the order the store
  // lists them; that order is part of what is tested. Each entry is dereferenced, so a test that
  // plants a null entry has to count the raw list instead.
  std::vector<std::string> Markers() {
    std::vector<std::string> keys;
    const TombstoneList markers = store_.ListTombstonesAsync({}).Result();
    for (const auto& marker : *markers)
      keys.push_back(marker->Key() + "@" + std::to_string(marker->DeletedUtc.Day()));
    return keys;
  }
  static ChatProjectData Project(std::string id, std::string name) {
    return ChatProjectData::Create(std::move(id), std::move(name), Utc(1));
  }

  // The order of these members matters. The store is built last, from the folder and a clock that
  // reads now_, and it is destroyed first, while the folder still exists.
  TempFolder folder_;
  base::DateTime now_ = Utc(10);
  LocalChatCache store_;
};

// An id such as abc123 serves as its own file name. The others here, with a dash, space, dot or
// accent or with nothing at all, become the first 16 bytes of their SHA-256 as 32 upper-case hex
// digits.
TEST_F(LocalChatCacheTest, FileNamesOfIds) {
  EXPECT_EQ(LocalChatCache::Safe("abc123"), "abc123");
  for (const char* id : {"a-b", "a b", "\xC3\xA9", "a.b", ""}) {
    const std::string name = LocalChatCache::Safe(id);
    EXPECT_EQ(name.size(), 32u) << id;
    EXPECT_EQ(name.find_first_not_of("0123456789ABCDEF"), std::string::npos) << id;
    // The name has to come out the same each time, or a saved record could not be found again.
    EXPECT_EQ(LocalChatCache::Safe(id), name) << id;
  }
  // Replacing awkward characters by a common one would give both ids the same file; hashing keeps
  // them apart.
  EXPECT_NE(LocalChatCache::Safe("a-b"), LocalChatCache::Safe("a b"));
  // SHA-256 of the empty text begins e3b0c442 98fc1c14 9afbf4c8 996fb924.
  EXPECT_EQ(LocalChatCache::Safe(""), "E3B0C44298FC1C149AFBF4C8996FB924");
}

TEST_F(LocalChatCacheTest, SavesListsAndLoads) {
  // The same id saved twice replaces its file, so four saves leave three files and the later name,
  // "Beta".
  store_.SaveProjectAsync(Project("p1", "beta"), {}).GetResult();
  store_.SaveProjectAsync(Project("p1", "Beta"), {}).GetResult();
  store_.SaveProjectAsync(Project("p-2", "alpha"), {}).GetResult();
  store_.SaveProjectAsync(Project("p3", "Gamma"), {}).GetResult();
  EXPECT_EQ(Names("projects").size(), 3u);  // one file per id, no temporary file left
  std::vector<std::string> names;
  // The variable keeps the list alive while the loop walks it.
  const auto projects = store_.ListProjectsAsync({}).Result();
  for (const auto& project : *projects) names.push_back(*project.Name);
  // The order ignores case: by plain character codes "Beta" and "Gamma" would both come before
  // "alpha".
  EXPECT_EQ(names, (std::vector<std::string>{"alpha", "Beta", "Gamma"}));
  // One project is read from its own file; a file copied under another project's name is not that project.
  EXPECT_EQ(store_.LoadProjectAsync("p-2", {}).Result()->Name, "alpha");
  EXPECT_EQ(store_.LoadProjectAsync("p9", {}).Result(), std::nullopt);
  fs::copy_file(folder_.Path() / "projects" / (LocalChatCache::Safe("p3") + ".json"),
                folder_.Path() / "projects" / (LocalChatCache::Safe("p9") + ".json"));
  EXPECT_EQ(store_.LoadProjectAsync("p9", {}).Result(), std::nullopt);
  fs::remove(folder_.Path() / "projects" / (LocalChatCache::Safe("p9") + ".json"));

  const auto session =
      ChatSessionData::Create("s1", "m", std::vector{ChatMessage{ChatRole::User, "hi", nullptr}}, Utc(2));
  store_.SaveSessionAsync(session, {}).GetResult();
  const auto loaded = store_.LoadSessionAsync("s1", {}).Result();
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(ChatSessionData::Wire().Equivalent(&*loaded, &session));
  EXPECT_EQ(store_.LoadSessionAsync("none", {}).Result(), std::nullopt);
  const auto headers = store_.ListSessionsAsync({}).Result();
  ASSERT_EQ(headers->size(), 1u);
  // No title was passed to Create; this is the text of the user's message.
  EXPECT_EQ(headers->at(0).Title, "hi");

  // What is not a record file is ignored; subfolders are not entered; a null session is no session.
  Put("sessions/.s1.json.0123.tmp", "{}");
  Put("sessions/notes.txt", "{}");
  Put("sessions/deeper/s9.json", "{}");
  Put("sessions/nul.json", "null");
  // A file cut off in the middle is left out and does not make the whole listing fail.
  Put("sessions/bad.json", "{\"id\":");
  EXPECT_EQ(store_.ListSessionsAsync({}).Result()->size(), 1u);
  EXPECT_EQ(store_.LoadSessionAsync("nul", {}).Result(), std::nullopt);
  // No run was ever saved, yet the listing gives an empty list and neither null nor an error.
  EXPECT_TRUE(store_.ListRunsAsync({}).Result()->empty());
}

// Transcripts are their owner's alone: every folder and file a save makes is closed to group and others,
// whatever the process's umask.
// Asked on the frame thread, where a read fails the test: the agents, runners and markers are read and
// written on the pool, in the order they were asked, so a listing asked after saves sees every one.
TEST_F(LocalChatCacheTest, AgentsRunnersAndMarkersAreReadOffTheFrameInTheOrderAsked) {
  // This executable's main does not hold the refusal: the test asks for it.
  test_support::FrameReadRefusal refusal;
  // The tasks are declared outside the block below so that they can be waited for after the frame
  // scope has ended.
  std::vector<base::Task<>> saves;
  base::Task<base::wire::List<ChatAgentData>> agents;
  base::Task<base::wire::List<RunnerData>> runners;
  base::Task<TombstoneList> markers;
  {
    // While this scope lives, the thread counts as the frame thread. Only the asking happens
    // inside it; waiting and looking at results come later.
    base::FrameThreadReads::Scope frame;
    for (int i = 0; i < 20; ++i)
      saves.push_back(
          store_.SaveAgentAsync(ChatAgentData::Create("a" + std::to_string(i), "A", Utc(1 + i)), {}));
    RunnerData runner;
    runner.Id = "local";
    runner.DisplayName = "This computer";
    saves.push_back(store_.SaveRunnerAsync(runner, {}));
    // None of the saves has been waited for at this point, so finding all 20 agents later shows
    // that the listing ran after them.
    agents = store_.ListAgentsAsync({});
    runners = store_.ListRunnersAsync({});
    markers = store_.ListTombstonesAsync({});
  }
  for (const auto& save : saves) save.GetResult();
  EXPECT_EQ(agents.Result()->size(), 20u);
  ASSERT_EQ(runners.Result()->size(), 1u);
  EXPECT_EQ(runners.Result()->front().DisplayName, "This computer");
  EXPECT_TRUE(markers.Result()->empty());
}

TEST_F(LocalChatCacheTest, SavedChatsAreReadableByTheirOwnerOnly) {
  // A umask of 022 by itself leaves new files readable to everyone, so closed permissions must
  // come from the store. The mask belongs to the whole process and is put back afterwards.
  const mode_t before = ::umask(022);
  store_.SaveProjectAsync(Project("p1", "beta"), {}).GetResult();
  store_
      .SaveSessionAsync(
          ChatSessionData::Create("s1", "m", std::vector{ChatMessage{ChatRole::User, "hi", nullptr}}, Utc(2)),
          {})
      .GetResult();
  ::umask(before);
  std::vector<std::string> open;
  std::size_t seen = 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder_.Path())) {
    ++seen;
    const fs::perms bits = entry.status().permissions();
    // One bit for group or others is enough to report the entry, and the path is kept so that a
    // failure names it.
    if ((bits & (fs::perms::group_all | fs::perms::others_all)) != fs::perms::none)
      open.push_back(entry.path().string());
  }
  // Without this count, a walk that met no files at all would satisfy the check below.
  EXPECT_GE(seen, 4u);  // two folders, two files at least
  EXPECT_EQ(open, std::vector<std::string>{});
}

TEST_F(LocalChatCacheTest, FilesLackingMembersReadWithTheRecordsDefaults) {
  Put("projects/a.json", R"({"id":"a","name":"A"})");
  const auto project = store_.ListProjectsAsync({}).Result()->at(0);
  ASSERT_TRUE(project.Documents);
  EXPECT_TRUE(project.Documents->empty());
  // Only the missing documents are completed to an empty list; folders have null as their default.
  EXPECT_EQ(project.Folders, nullptr);

  Put("settings.json", R"({"defaultModel":"m","maxToolCalls":100000})");
  const auto settings = store_.LoadSettingsAsync({}).Result();
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->DefaultModel, "m");
  EXPECT_EQ(settings->Theme, "dark");
  EXPECT_LT(settings->MaxToolCalls, 100000);  // sanitised

  // A workflow needs both an id and a document. The second file lacks the document and the third
  // the id, so one of three is listed although all of them are valid JSON.
  Put("workflows/w1.json", R"({"id":"w1","name":"kept","document":"{}"})");
  Put("workflows/w2.json", R"({"id":"w2","name":"no document"})");
  Put("workflows/w3.json", R"({"name":"no id","document":"{}"})");
  ASSERT_EQ(store_.ListWorkflowsAsync({}).Result()->size(), 1u);
}

TEST_F(LocalChatCacheTest, EachAccountsModelIsKeptInTheSettingsFileAndAnOlderFileHasNone) {
  Put("settings.json", R"({"defaultModel":"m","activeAccountId":"a"})");
  // A file without the member reads as null, not as an empty map, so users of AccountModels must
  // test the pointer first.
  EXPECT_EQ(store_.LoadSettingsAsync({}).Result()->AccountModels, nullptr);

  ChatSettingsData settings;
  settings.AccountModels = base::wire::MakeMap<std::string>({{"a", "model-A"}, {"ludrin", "tiny"}});
  store_.SaveSettingsAsync(settings, {}).GetResult();
  const auto read = store_.LoadSettingsAsync({}).Result();
  ASSERT_TRUE(read && read->AccountModels);
  // Both sides are dereferenced to compare the contents, since the loaded map is a different
  // object.
  EXPECT_EQ(*read->AccountModels, *settings.AccountModels);
}

TEST_F(LocalChatCacheTest, DeletingAlwaysLeavesAMarker) {
  store_.SaveAgentAsync(ChatAgentData::Create("a1", "A", Utc(1)), {}).GetResult();
  store_.DeleteAgentAsync("a1", {}).GetResult();
  // Nothing is stored under this id. The deletion is still recorded, with the clock's day 10, as
  // for the agent that did exist.
  store_.DeleteSessionAsync("never-stored", {}).GetResult();
  EXPECT_TRUE(store_.ListAgentsAsync({}).Result()->empty());
  EXPECT_EQ(Markers(), (std::vector<std::string>{"agent:a1@10", "session:never-stored@10"}));
  // The derived key is written to the file too, in the spaced local layout.
  const std::string text = base::Files::ReadAllText(folder_.Path() / "tombstones.json");
  EXPECT_NE(text.find("\"key\": \"agent:a1\""), std::string::npos) << text;
}

// Another program holds the markers' lock (a descriptor of the test's own contends as one would): the
// deletion does not wait on its caller, and once the lock's patience runs out it faults with a sentence
// naming the held file, the session left in place. Once let go, the deletion goes through.
TEST_F(LocalChatCacheTest, ADeletionWhileTheMarkersAreLockedElsewhereLeavesTheCallerAndSaysSo) {
  store_
      .SaveSessionAsync(
          ChatSessionData::Create("s1", "m", std::vector{ChatMessage{ChatRole::User, "hi", nullptr}}, Utc(2)),
          {})
      .GetResult();
  const fs::path lockFile = folder_.Path() / "tombstones.json.lock";
  const int held = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(held, 0);
  // The non-blocking flag makes a lock that is already taken fail the test here and not hang it.
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  base::Task<> deleting = store_.DeleteSessionAsync("s1", {});
  // This has to be asked before GetResult, which blocks until the store gives up on the lock.
  EXPECT_FALSE(deleting.IsCompleted()) << "the deletion waited for the lock on its caller";
  std::string message;
  try {
    deleting.GetResult();
  } catch (const base::IOException& e) {
    message = e.Message();
  }
  // Searching backwards from position 0 can only match at the very start, so this tests how the
  // message begins.
  EXPECT_EQ(message.rfind("'tombstones.json.lock' is held by another program", 0), 0u) << message;
  const std::string where = "'" + folder_.Path().string() + "'";
  EXPECT_NE(message.find(where), std::string::npos) << message;
  // The first and the last occurrence are the same, so there is exactly one.
  EXPECT_EQ(message.find(where), message.rfind(where)) << "the folder is named once: " << message;
  // Neither half of the deletion may have happened: the session is still listed and no marker
  // speaks of it.
  EXPECT_EQ(store_.ListSessionsAsync({}).Result()->size(), 1u);
  EXPECT_TRUE(Markers().empty());
  ::close(held);
  // Closing the descriptor released the lock, so the same call now removes the session and leaves
  // its marker.
  store_.DeleteSessionAsync("s1", {}).GetResult();
  EXPECT_TRUE(store_.ListSessionsAsync({}).Result()->empty());
  EXPECT_EQ(Markers(), (std::vector<std::string>{"session:s1@10"}));
}

TEST_F(LocalChatCacheTest, MarkersMoveOnlyForwardAndPurgeKeepsTheCutOff) {
  store_.SaveTombstoneAsync({"session", "a", Utc(5)}, {}).GetResult();
  store_.SaveTombstoneAsync({"session", "b", Utc(6)}, {}).GetResult();
  const auto written = fs::last_write_time(folder_.Path() / "tombstones.json");
  // A marker with the same or an earlier date changes nothing. The unchanged modification time
  // shows that the file was not even rewritten.
  store_.SaveTombstoneAsync({"session", "a", Utc(5)}, {}).GetResult();
  store_.SaveTombstoneAsync({"session", "a", Utc(4)}, {}).GetResult();
  EXPECT_EQ(fs::last_write_time(folder_.Path() / "tombstones.json"), written);
  store_.SaveTombstoneAsync({"session", "a", Utc(7)}, {}).GetResult();
  // The renewed marker moves to the end, so b now comes first although a was saved before it.
  EXPECT_EQ(Markers(), (std::vector<std::string>{"session:b@6", "session:a@7"}));

  const auto before = fs::last_write_time(folder_.Path() / "tombstones.json");
  // Purging drops markers dated before the cut-off. None is older than day 1, so the file is left
  // untouched.
  store_.PurgeTombstonesAsync(Utc(1), {}).GetResult();
  EXPECT_EQ(fs::last_write_time(folder_.Path() / "tombstones.json"), before);
  // b carries exactly the cut-off date of day 6 and stays; only the cut-off of day 7 below removes
  // it.
  store_.PurgeTombstonesAsync(Utc(6), {}).GetResult();
  EXPECT_EQ(Markers(), (std::vector<std::string>{"session:b@6", "session:a@7"}));
  store_.PurgeTombstonesAsync(Utc(7), {}).GetResult();
  EXPECT_EQ(Markers(), (std::vector<std::string>{"session:a@7"}));

  // A hand-edited file with one key twice and a null entry: a later marker leaves one entry.
  Put("tombstones.json", R"([{"kind":"x","id":"1","deletedUtc":"2026-03-02T00:00:00Z"},null,)"
                         R"({"kind":"x","id":"1","deletedUtc":"2026-03-03T00:00:00Z"}])");
  // Both old entries, of the 2nd and the 3rd, give way to the one of the 9th, so three entries
  // become two.
  store_.SaveTombstoneAsync({"x", "1", Utc(9)}, {}).GetResult();
  EXPECT_EQ(store_.ListTombstonesAsync({}).Result()->size(), 2u);  // the null entry stays, untouched
}

// The markers share one file, so a save that started from an outdated copy would lose another
// thread's entry. Eight threads with five ids each make 40 distinct markers, and a smaller count
// means a lost write.
TEST_F(LocalChatCacheTest, EightThreadsSavingMarkersKeepEveryOne) {
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([this, t] {
      for (int i = 0; i < 5; ++i)
        store_.SaveTombstoneAsync({"session", std::to_string(t) + "-" + std::to_string(i), Utc(3)}, {})
            .GetResult();
    });
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(store_.ListTombstonesAsync({}).Result()->size(), 40u);
}

TEST_F(LocalChatCacheTest, AnUnreadableSettingsOrMarkerFileIsMovedAsideBeforeItIsReplaced) {
  Put("settings.json", R"({"accounts":[{"id":"x","requiresApiKey":null}]})");
  // The null for a bool makes the whole file unreadable. Loading reports that as no settings and
  // does not throw.
  EXPECT_EQ(store_.LoadSettingsAsync({}).Result(), std::nullopt);
  // The save prints a line when it moves the old file aside, and capturing it lets the test check
  // the file name in it.
  testing::internal::CaptureStdout();
  store_.SaveSettingsAsync(ChatSettingsData{}, {}).GetResult();
  const std::string line = testing::internal::GetCapturedStdout();
  // The suffix is the fixture's clock in UTC, day 10 at midnight. A save that used the real time
  // would give a name the test could not foresee.
  EXPECT_EQ(Names(),
            (std::vector<std::string>{"settings.json", "settings.json.unreadable-20260310T000000Z"}));
  EXPECT_TRUE(line.starts_with("tirsane-chat: settings.json")) << line;
  // The damaged text itself is kept, so what the user had can still be recovered by hand.
  EXPECT_NE(base::Files::ReadAllText(folder_.Path() / "settings.json.unreadable-20260310T000000Z")
                .find("requiresApiKey"),
            std::string::npos);
  EXPECT_TRUE(store_.LoadSettingsAsync({}).Result().has_value());

  Put("tombstones.json", "[{\"deletedUtc\":null}]");
  testing::internal::CaptureStdout();
  // Deleting a project adds a marker and so has to replace the damaged marker file. The output is
  // captured only to keep it out of the log.
  store_.DeleteProjectAsync("p", {}).GetResult();
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(fs::exists(folder_.Path() / "tombstones.json.unreadable-20260310T000000Z"));
  EXPECT_EQ(Markers(), std::vector<std::string>{"project:p@10"});
  // A readable file is simply replaced (beside them, the markers' lock file).
  store_.SaveSettingsAsync(ChatSettingsData{}, {}).GetResult();
  // The five are the settings, the markers, one unreadable copy of each and the lock file. A sixth
  // would mean that the readable settings had been moved aside as well.
  EXPECT_EQ(Names().size(), 5u);
}

TEST_F(LocalChatCacheTest, SyncKeepsADamagedRecordAsideBeforeWritingTheOtherStoresCopy) {
  // The local files are newer but damaged, so only the remote's older copies are listed.
  LocalChatCache remote(folder_.Path() / "remote", test_support::HeldClock::At(Utc(20)));
  remote.SaveSessionAsync(ChatSessionData::Create("s", "m", {}, Utc(2)), {}).GetResult();
  remote.SaveProjectAsync(Project("p", "theirs"), {}).GetResult();
  // The two records are damaged in different ways: the session is valid JSON but has an object
  // where its messages should be a list, and the project breaks the syntax with a trailing comma.
  const struct {
    const char* Folder;
    const char* File;
    const char* Damaged;
  } files[] = {{"sessions", "s.json", R"({"id":"s","updatedUtc":"2026-03-09T00:00:00Z","messages":{}})"},
               {"projects", "p.json", R"({"id":"p","name":"ours",})"}};
  for (const auto& file : files) Put(fs::path(file.Folder) / file.File, file.Damaged);
  testing::internal::CaptureStdout();
  // Sync takes shared pointers, but the fixture and this function own the stores, so the deleter
  // does nothing.
  ChatSync::SyncAsync(std::shared_ptr<IChatStore>(&store_, [](IChatStore*) {}),
                      std::shared_ptr<IChatStore>(&remote, [](IChatStore*) {}), {}, Utc(25))
      .GetResult();
  testing::internal::GetCapturedStdout();
  for (const auto& file : files) {
    SCOPED_TRACE(file.File);
    const std::string aside = std::string(file.File) + ".unreadable-20260310T000000Z";
    // The remote copy has taken the usual name and the damaged file stands beside it. Its stamp is
    // day 10, from the local store's clock, not day 20 of the remote's or the 25 passed to sync.
    EXPECT_EQ(Names(file.Folder), (std::vector<std::string>{file.File, aside}));
    EXPECT_EQ(base::Files::ReadAllText(folder_.Path() / file.Folder / aside), file.Damaged);
  }
  EXPECT_TRUE(store_.LoadSessionAsync("s", {}).Result().has_value());
}

TEST_F(LocalChatCacheTest, AFileOverTheLimitIsLeftOutAndKept) {
  store_.SaveSessionAsync(ChatSessionData::Create("small", "m", {}, Utc(1)), {}).GetResult();
  // Sparse: its size is what counts, and nothing of it is read.
  Put("sessions/big.json", "{");
  // One byte over the limit is enough to be left out.
  fs::resize_file(folder_.Path() / "sessions" / "big.json", LocalChatFile::MaxBytes + 1);
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(store_.ListSessionsAsync({}).Result()->size(), 1u);
  EXPECT_EQ(store_.LoadSessionAsync("big", {}).Result(), std::nullopt);
  // A file turned away for its size costs no reading time, so listing and loading together must
  // stay below a second.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_EQ(fs::file_size(folder_.Path() / "sessions" / "big.json"), LocalChatFile::MaxBytes + 1);
}

TEST_F(LocalChatCacheTest, SessionFilesThatCannotBeReadAreNamedWithTheirReason) {
  store_.SaveSessionAsync(ChatSessionData::Create("small", "m", {}, Utc(1)), {}).GetResult();
  Put("sessions/big.json", "{");
  fs::resize_file(folder_.Path() / "sessions" / "big.json", LocalChatFile::MaxBytes + 1);
  Put("sessions/torn.json", R"({"id":"torn","title":"half)");
  // The reasons are gathered by a listing, so they are empty until one has run.
  EXPECT_TRUE(store_.UnreadableSessions().empty());  // nothing listed yet

  const auto headers = store_.ListSessionsAsync({}).Result();
  ASSERT_EQ(headers->size(), 1u);
  EXPECT_EQ(headers->front().Id, "small");
  const fs::path sessions = folder_.Path() / "sessions";
  // Each sentence names the file and its full path and tells the two causes apart, size and
  // damage. They come in order of file name.
  EXPECT_EQ(store_.UnreadableSessions(),
            (std::vector<std::string>{
                "The chat \"big.json\" could not be opened: its file " + (sessions / "big.json").string() +
                    " is larger than 64 MB, the most a chat file may hold.",
                "The chat \"torn.json\" could not be opened: its file " + (sessions / "torn.json").string() +
                    " could not be read: it is damaged or not a chat file."}));

  // Search over the readable chats goes on past them.
  EXPECT_EQ(ChatSearch::SearchSessionsAsync(std::shared_ptr<IChatStore>(&store_, [](IChatStore*) {}), "")
                .Result()
                .size(),
            1u);
  fs::remove(sessions / "torn.json");
  // The result is dropped because the call is made for its effect: a new listing replaces the
  // reasons, and only big.json still has one.
  store_.ListSessionsAsync({}).Result();
  EXPECT_EQ(store_.UnreadableSessions().size(), 1u);

  // A listing cancelled (a newer one replaced it) ends without a list and names nothing anew.
  base::CancellationTokenSource replaced;
  // Cancelled before the listing is asked for, so the outcome does not depend on timing.
  replaced.Cancel();
  const auto cancelled = store_.ListSessionsAsync(replaced.Token());
  EXPECT_FALSE(cancelled.IsCompletedSuccessfully());
  EXPECT_THROW(cancelled.Result(), base::OperationCanceledException);
  // The reason from the last complete listing is still there; a cancelled one does not clear it.
  EXPECT_EQ(store_.UnreadableSessions().size(), 1u);
}

TEST_F(LocalChatCacheTest, AWriteTooLargeToReadBackIsRefusedAndTheFileKept) {
  store_.SaveSessionAsync(ChatSessionData::Create("s", "first", {}, Utc(1)), {}).GetResult();
  const fs::path path = folder_.Path() / "sessions" / "s.json";
  const std::string before = base::Files::ReadAllText(path);
  try {
    LocalChatFile::WriteText(path, std::string(LocalChatFile::MaxBytes + 1, ' '));
    FAIL() << "a text over the read limit was written";
  } catch (const base::IOException& e) {
    // The limit is 64 times 1024 times 1024, or 67108864 bytes, and the text was one byte longer.
    EXPECT_EQ(std::string(e.what()),
              "The chat file " + path.string() +
                  " was not written: it would hold 67108865 bytes, more than the 64 MB a chat "
                  "file may hold. What it held before is kept.");
  }
  EXPECT_EQ(base::Files::ReadAllText(path), before);
  // The refused write must not leave a temporary file behind either.
  EXPECT_EQ(Names("sessions"), (std::vector<std::string>{"s.json"}));
  // Exactly the limit still goes through and reads back.
  EXPECT_NO_THROW(LocalChatFile::WriteText(path, std::string(LocalChatFile::MaxBytes, ' ')));
  // Starts as true so that the false below can only have been set by ReadText.
  bool failed = true;
  EXPECT_TRUE(LocalChatFile::ReadText(path, failed).has_value());
  EXPECT_FALSE(failed);
}

TEST_F(LocalChatCacheTest, NullMessagesFoldersAndImagesKeepTheirPlaceAndAreWalkedPast) {
  const std::string text =
      R"({"id":"s","title":"t","updatedUtc":"2026-03-02T00:00:00Z","messages":[)"
      R"({"role":"User","text":"find me","images":[null,{"base64":"aGk=","mimeType":"text/plain"}]},null],)"
      R"("folders":[null,{"path":"/x","write":false}]})";
  Put("sessions/s.json", text);
  ASSERT_EQ(store_.ListSessionsAsync({}).Result()->size(), 1u);
  std::optional<ChatSessionData> local = store_.LoadSessionAsync("s", {}).Result();
  ASSERT_TRUE(local);
  const ChatSessionData relay = ChatRelayJson::Default().Deserialize<ChatSessionData>(text);
  const ChatSessionData& fromFile = *local;
  // The file read and the relay read must both keep the null entries in place, so the same checks
  // run over each.
  for (const ChatSessionData* session : {&fromFile, &relay}) {
    ASSERT_EQ(session->Messages->size(), 2u);
    EXPECT_FALSE(session->Messages->at(1).has_value());
    EXPECT_FALSE(session->Messages->at(0)->Images->at(0).has_value());
    EXPECT_FALSE(session->Folders->at(0).has_value());
    // The transcript leaves the gaps out: of two messages one remains, and of its two images the
    // one that is not null. Positions in it therefore need not match those in the stored lists.
    const std::vector<ChatMessage> transcript = session->ToTranscript();
    ASSERT_EQ(transcript.size(), 1u);
    ASSERT_EQ(transcript[0].Images->size(), 1u);
    EXPECT_EQ(transcript[0].Images->at(0).MimeType, "text/plain");
  }
  // Written back, the empty places stay where they were.
  store_.SaveSessionAsync(*local, {}).GetResult();
  EXPECT_EQ(store_.LoadSessionAsync("s", {}).Result()->Messages->size(), 2u);
  // The search has to get past the null message and still find the text of the one before it.
  const auto found =
      ChatSearch::SearchSessionsAsync(std::shared_ptr<IChatStore>(&store_, [](IChatStore*) {}), "find me")
          .Result();
  EXPECT_EQ(found.size(), 1u);
}

// Run only as the child of the test below: saves 300 markers of its own into the folder it is given.
TEST(LocalChatCacheProcess, DISABLED_SavesMarkers) {
  // The parent passes folder and prefix through the environment. Started without them, the test
  // fails before it touches any folder.
  const char* root = std::getenv("QX_CHAT_ROOT");
  const char* prefix = std::getenv("QX_CHAT_PREFIX");
  ASSERT_TRUE(root && prefix);
  LocalChatCache store(root);
  for (int i = 0; i < 300; ++i)
    store.SaveTombstoneAsync({"session", prefix + std::to_string(i), Utc(3)}, {}).GetResult();
}

TEST_F(LocalChatCacheTest, TwoProcessesSavingMarkersKeepEveryOne) {
  const std::string root = "QX_CHAT_ROOT=" + folder_.Path().string();
  // Each inner list is the environment of one child, and a result of 0 means that its test passed.
  // Naming the disabled test is what gets it run.
  EXPECT_EQ(test_support::RunOwnTest("LocalChatCacheProcess.DISABLED_SavesMarkers",
                                     {{root, "QX_CHAT_PREFIX=a"}, {root, "QX_CHAT_PREFIX=b"}}),
            (std::vector<int>{0, 0}));
  // Two times 300. A lock that worked only within one process would let the children overwrite
  // each other's entries.
  EXPECT_EQ(store_.ListTombstonesAsync({}).Result()->size(), 600u);
}

// A small file system of its own, filled to the last byte; unmounted with the test.
class FullDisk {
 public:
  // Mounting usually needs privileges, so a failure is remembered and not thrown, and the test can
  // skip itself with the reason.
  explicit FullDisk(const fs::path& where) : where_(where) {
    fs::create_directories(where_);
    if (::mount("tmpfs", where_.c_str(), "tmpfs", 0, "size=256k") != 0) {
      // The error number is read at once, since a later call could change it.
      reason_ = std::strerror(errno);
      return;
    }
    mounted_ = true;
  }
  // Unmounts only what was mounted. The detaching form works even while a file is still open
  // there, and as a local of the test the disk goes before the fixture removes the folder around
  // it.
  ~FullDisk() {
    if (mounted_) ::umount2(where_.c_str(), MNT_DETACH);
  }
  bool Mounted() const { return mounted_; }
  const std::string& Reason() const { return reason_; }
  void Fill() {
    std::ofstream filler(where_ / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    // Each block is flushed so that a full disk shows in the loop condition and not later, when
    // the stream closes. At 256k the disk has room for 64 such blocks at most.
    while (filler.write(block.data(), block.size()) && filler.flush()) {
    }
  }
  // Removing the filler is enough to make room again, so a test can repeat what failed.
  void Free() { fs::remove(where_ / "filler"); }

 private:
  fs::path where_;
  bool mounted_ = false;
  std::string reason_;
};

TEST_F(LocalChatCacheTest, ADeleteOnAFullDiskLeavesTheSessionAndSaysWhy) {
  FullDisk disk(folder_.Path() / "disk");
  if (!disk.Mounted()) GTEST_SKIP() << "No tmpfs can be mounted here (" << disk.Reason() << ").";
  LocalChatCache store(folder_.Path() / "disk", test_support::HeldClock::At(Utc(10)));
  store.SaveSessionAsync(ChatSessionData::Create("s", "m", {}, Utc(1)), {}).GetResult();
  // This puts a marker file on the disk while there is still room, so the later count can show
  // whether a failed delete lost or added an entry.
  store.SaveTombstoneAsync({"session", "other", Utc(2)}, {}).GetResult();
  disk.Fill();
  try {
    store.DeleteSessionAsync("s", {}).GetResult();
    ADD_FAILURE() << "the delete reported success";
  } catch (const base::IOException& error) {
    // The caller has to learn the actual cause, in the system's own words.
    EXPECT_NE(std::string(error.what()).find("no space left on device"), std::string::npos) << error.what();
  }
  // The marker could not be written, so the session must stay: removing it would leave a deletion
  // without a record.
  EXPECT_TRUE(store.LoadSessionAsync("s", {}).Result().has_value());
  EXPECT_EQ(store.ListTombstonesAsync({}).Result()->size(), 1u);
  disk.Free();
  // With space again the same call succeeds, and its marker joins the earlier one for "other".
  store.DeleteSessionAsync("s", {}).GetResult();
  EXPECT_EQ(store.LoadSessionAsync("s", {}).Result(), std::nullopt);
  EXPECT_EQ(store.ListTombstonesAsync({}).Result()->size(), 2u);
}

}  // namespace
}  // namespace modules::chat
