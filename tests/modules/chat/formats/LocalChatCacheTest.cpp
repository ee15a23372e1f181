#include "modules/chat/formats/LocalChatCache.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "base/Files.h"
#include "modules/chat/ChatStoreFixture.h"
#include "support/HeldClock.h"

namespace modules::chat {
namespace {

namespace fs = std::filesystem;
using store_test::TempFolder;
using store_test::Utc;

class LocalChatCacheTest : public ::testing::Test {
 protected:
  LocalChatCacheTest()
      : store_(folder_.Path(), std::make_shared<test_support::HeldClock>([this] { return now_; })) {}

  void Put(const fs::path& relative, std::string_view text) {
    fs::create_directories((folder_.Path() / relative).parent_path());
    std::ofstream(folder_.Path() / relative, std::ios::binary) << text;
  }
  std::vector<std::string> Names(const fs::path& relative = {}) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_.Path() / relative))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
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

  TempFolder folder_;
  base::DateTime now_ = Utc(10);
  LocalChatCache store_;
};

TEST_F(LocalChatCacheTest, FileNamesOfIds) {
  EXPECT_EQ(LocalChatCache::Safe("abc123"), "abc123");
  for (const char* id : {"a-b", "a b", "\xC3\xA9", "a.b", ""}) {
    const std::string name = LocalChatCache::Safe(id);
    EXPECT_EQ(name.size(), 32u) << id;
    EXPECT_EQ(name.find_first_not_of("0123456789ABCDEF"), std::string::npos) << id;
    EXPECT_EQ(LocalChatCache::Safe(id), name) << id;
  }
  EXPECT_NE(LocalChatCache::Safe("a-b"), LocalChatCache::Safe("a b"));
  // SHA-256 of the empty text begins e3b0c442 98fc1c14 9afbf4c8 996fb924.
  EXPECT_EQ(LocalChatCache::Safe(""), "E3B0C44298FC1C149AFBF4C8996FB924");
}

TEST_F(LocalChatCacheTest, SavesListsAndLoads) {
  store_.SaveProjectAsync(Project("p1", "beta"), {}).GetResult();
  store_.SaveProjectAsync(Project("p1", "Beta"), {}).GetResult();
  store_.SaveProjectAsync(Project("p-2", "alpha"), {}).GetResult();
  store_.SaveProjectAsync(Project("p3", "Gamma"), {}).GetResult();
  EXPECT_EQ(Names("projects").size(), 3u);  // one file per id, no temporary file left
  std::vector<std::string> names;
  const auto projects = store_.ListProjectsAsync({}).Result();
  for (const auto& project : *projects) names.push_back(*project.Name);
  EXPECT_EQ(names, (std::vector<std::string>{"alpha", "Beta", "Gamma"}));

  const auto session =
      ChatSessionData::Create("s1", "m", std::vector{ChatMessage{ChatRole::User, "hi", nullptr}}, Utc(2));
  store_.SaveSessionAsync(session, {}).GetResult();
  const auto loaded = store_.LoadSessionAsync("s1", {}).Result();
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(ChatSessionData::Wire().Equivalent(&*loaded, &session));
  EXPECT_EQ(store_.LoadSessionAsync("none", {}).Result(), std::nullopt);
  const auto headers = store_.ListSessionsAsync({}).Result();
  ASSERT_EQ(headers->size(), 1u);
  EXPECT_EQ(headers->at(0).Title, "hi");

  // What is not a record file is ignored; subfolders are not entered; a null session is no session.
  Put("sessions/.s1.json.0123.tmp", "{}");
  Put("sessions/notes.txt", "{}");
  Put("sessions/deeper/s9.json", "{}");
  Put("sessions/nul.json", "null");
  Put("sessions/bad.json", "{\"id\":");
  EXPECT_EQ(store_.ListSessionsAsync({}).Result()->size(), 1u);
  EXPECT_EQ(store_.LoadSessionAsync("nul", {}).Result(), std::nullopt);
  EXPECT_TRUE(store_.ListRunsAsync({}).Result()->empty());
}

TEST_F(LocalChatCacheTest, FilesLackingMembersReadWithTheRecordsDefaults) {
  Put("projects/a.json", R"({"id":"a","name":"A"})");
  const auto project = store_.ListProjectsAsync({}).Result()->at(0);
  ASSERT_TRUE(project.Documents);
  EXPECT_TRUE(project.Documents->empty());
  EXPECT_EQ(project.Folders, nullptr);

  Put("settings.json", R"({"defaultModel":"m","maxToolCalls":100000})");
  const auto settings = store_.LoadSettingsAsync({}).Result();
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->DefaultModel, "m");
  EXPECT_EQ(settings->Theme, "dark");
  EXPECT_LT(settings->MaxToolCalls, 100000);  // sanitised

  Put("workflows/w1.json", R"({"id":"w1","name":"kept","document":"{}"})");
  Put("workflows/w2.json", R"({"id":"w2","name":"no document"})");
  Put("workflows/w3.json", R"({"name":"no id","document":"{}"})");
  ASSERT_EQ(store_.ListWorkflowsAsync({}).Result()->size(), 1u);
}

TEST_F(LocalChatCacheTest, DeletingAlwaysLeavesAMarker) {
  store_.SaveAgentAsync(ChatAgentData::Create("a1", "A", Utc(1)), {}).GetResult();
  store_.DeleteAgentAsync("a1", {}).GetResult();
  store_.DeleteSessionAsync("never-stored", {}).GetResult();
  EXPECT_TRUE(store_.ListAgentsAsync({}).Result()->empty());
  EXPECT_EQ(Markers(), (std::vector<std::string>{"agent:a1@10", "session:never-stored@10"}));
  const std::string text = base::Files::ReadAllText(folder_.Path() / "tombstones.json");
  EXPECT_NE(text.find("\"key\": \"agent:a1\""), std::string::npos) << text;
}

TEST_F(LocalChatCacheTest, MarkersMoveOnlyForwardAndPurgeKeepsTheCutOff) {
  store_.SaveTombstoneAsync({"session", "a", Utc(5)}, {}).GetResult();
  store_.SaveTombstoneAsync({"session", "b", Utc(6)}, {}).GetResult();
  const auto written = fs::last_write_time(folder_.Path() / "tombstones.json");
  store_.SaveTombstoneAsync({"session", "a", Utc(5)}, {}).GetResult();
  store_.SaveTombstoneAsync({"session", "a", Utc(4)}, {}).GetResult();
  EXPECT_EQ(fs::last_write_time(folder_.Path() / "tombstones.json"), written);
  store_.SaveTombstoneAsync({"session", "a", Utc(7)}, {}).GetResult();
  EXPECT_EQ(Markers(), (std::vector<std::string>{"session:b@6", "session:a@7"}));

  const auto before = fs::last_write_time(folder_.Path() / "tombstones.json");
  store_.PurgeTombstonesAsync(Utc(1), {}).GetResult();
  EXPECT_EQ(fs::last_write_time(folder_.Path() / "tombstones.json"), before);
  store_.PurgeTombstonesAsync(Utc(6), {}).GetResult();
  EXPECT_EQ(Markers(), (std::vector<std::string>{"session:b@6", "session:a@7"}));
  store_.PurgeTombstonesAsync(Utc(7), {}).GetResult();
  EXPECT_EQ(Markers(), (std::vector<std::string>{"session:a@7"}));

  // A hand-edited file with one key twice and a null entry: a later marker leaves one entry.
  Put("tombstones.json", R"([{"kind":"x","id":"1","deletedUtc":"2026-03-02T00:00:00Z"},null,)"
                         R"({"kind":"x","id":"1","deletedUtc":"2026-03-03T00:00:00Z"}])");
  store_.SaveTombstoneAsync({"x", "1", Utc(9)}, {}).GetResult();
  EXPECT_EQ(store_.ListTombstonesAsync({}).Result()->size(), 2u);  // the null entry stays, untouched
}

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
  EXPECT_EQ(store_.LoadSettingsAsync({}).Result(), std::nullopt);
  testing::internal::CaptureStdout();
  store_.SaveSettingsAsync(ChatSettingsData{}, {}).GetResult();
  const std::string line = testing::internal::GetCapturedStdout();
  EXPECT_EQ(Names(),
            (std::vector<std::string>{"settings.json", "settings.json.unreadable-20260310T000000Z"}));
  EXPECT_TRUE(line.starts_with("tirsane-chat: settings.json")) << line;
  EXPECT_NE(base::Files::ReadAllText(folder_.Path() / "settings.json.unreadable-20260310T000000Z")
                .find("requiresApiKey"),
            std::string::npos);
  EXPECT_TRUE(store_.LoadSettingsAsync({}).Result().has_value());

  Put("tombstones.json", "[{\"deletedUtc\":null}]");
  testing::internal::CaptureStdout();
  store_.DeleteProjectAsync("p", {}).GetResult();
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(fs::exists(folder_.Path() / "tombstones.json.unreadable-20260310T000000Z"));
  EXPECT_EQ(Markers(), std::vector<std::string>{"project:p@10"});
  // A readable file is simply replaced.
  store_.SaveSettingsAsync(ChatSettingsData{}, {}).GetResult();
  EXPECT_EQ(Names().size(), 4u);
}

}  // namespace
}  // namespace modules::chat
