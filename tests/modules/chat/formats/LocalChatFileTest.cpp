/*
 * Exercises how chat records are stored as JSON files, using real files in a new folder under /tmp
 * for each test. A test saves a record with LocalChatFile::Write, or uses Put to place raw bytes,
 * then checks what Read returns and which names remain in the folder. A failed write must throw
 * and leave the old content in place. A failed read gives nullopt, with an optional flag that
 * tells an unreadable file from an absent one.
 */
#include "modules/chat/formats/LocalChatFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "base/Exceptions.h"
#include "base/Files.h"
#include "modules/chat/contracts/AgentRunData.h"
#include "modules/chat/contracts/ChatScheduleData.h"
#include "modules/chat/contracts/ChatSessionData.h"
#include "modules/chat/contracts/ChatSettingsData.h"
#include "modules/chat/contracts/ChatTombstone.h"

namespace modules::chat {
namespace {

namespace fs = std::filesystem;

class LocalChatFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/chat-files-XXXXXX";
    // mkdtemp writes the chosen name over the six X characters, so it needs a writable array and
    // not a string literal.
    ASSERT_NE(::mkdtemp(name), nullptr);
    root_ = name;
  }
  void TearDown() override { fs::remove_all(root_); }

  void Put(const fs::path& path, std::string_view text) {
    fs::create_directories(path.parent_path());
    // The unnamed stream is closed at the end of this statement, so the bytes are on file before
    // the caller reads them. Binary mode keeps line ends and a byte order mark as given.
    std::ofstream(path, std::ios::binary) << text;
  }
  std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    // The iteration order is unspecified, so comparing the result with a list is dependable only
    // while the folder holds a single name.
    for (const auto& entry : fs::directory_iterator(folder))
      names.push_back(entry.path().filename().string());
    return names;
  }

  fs::path root_;
};

TEST_F(LocalChatFileTest, WritesThroughAFreshTemporaryFileAndReadsBack) {
  const fs::path path = root_ / "schedules" / "s1.json";
  ChatScheduleData schedule;
  schedule.Id = "s1";
  LocalChatFile::Write(path, schedule);
  schedule.Name = "again";
  // The second write replaces an existing file, while the first also had to create the "schedules"
  // folder.
  LocalChatFile::Write(path, schedule);
  EXPECT_EQ(Names(path.parent_path()), std::vector<std::string>{"s1.json"});
  EXPECT_EQ(LocalChatFile::Read<ChatScheduleData>(path), schedule);
  const std::string text = base::Files::ReadAllText(path);
  EXPECT_TRUE(text.starts_with("{\r\n  \"id\": \"s1\",\r\n")) << text;
  EXPECT_TRUE(text.ends_with("\r\n}")) << text;

  const std::string temporary = LocalChatFile::TemporaryPathFor(root_ / "settings.json").filename().string();
  EXPECT_TRUE(temporary.starts_with(".settings.json.") && temporary.ends_with(".tmp")) << temporary;
  // The prefix has 15 characters, 32 more make the name differ from the target, and ".tmp" adds 4:
  // 51 in all.
  EXPECT_EQ(temporary.size(), std::string(".settings.json.").size() + 32 + 4);
}

TEST_F(LocalChatFileTest, AFailedWriteLeavesTheTargetAndNoTemporaryFile) {
  const fs::path path = root_ / "settings.json";
  LocalChatFile::Write(path, ChatSettingsData{});
  const std::string before = base::Files::ReadAllText(path);
  ChatSettingsData broken;
  // JSON has no form for NaN, so this record cannot be written out.
  broken.LineHeight = NAN;
  EXPECT_THROW(LocalChatFile::Write(path, broken), base::ArgumentException);
  EXPECT_EQ(base::Files::ReadAllText(path), before);
  EXPECT_EQ(Names(root_), std::vector<std::string>{"settings.json"});

  // A target that cannot be replaced: a folder in its place.
  fs::create_directories(root_ / "runs" / "r.json");
  EXPECT_THROW(LocalChatFile::Write(root_ / "runs" / "r.json", AgentRunData{}), base::IOException);
  EXPECT_EQ(Names(root_ / "runs"), std::vector<std::string>{"r.json"});
}

TEST_F(LocalChatFileTest, WhatCannotBeReadReadsAsAbsentAndSaysSo) {
  struct Case {
    const char* name;
    const char* text;
    // The text "null" is valid JSON that holds no record, so it gives nullopt without counting as
    // unreadable.
    bool unreadable;
  } cases[] = {
      {"empty", "", true},
      {"comment", "{} // note", true},
      {"trailing comma", R"({"id":"a",})", true},
      {"array for a record", "[]", true},
      {"wrong kind", R"({"messages":{}})", true},
      {"null literal", "null", false},
  };
  const fs::path path = root_ / "sessions" / "a.json";
  for (const auto& c : cases) {
    Put(path, c.text);
    // Starts as the opposite of the expected value, so the check passes only if Read sets the flag
    // itself.
    bool unreadable = !c.unreadable;
    EXPECT_EQ(LocalChatFile::Read<ChatSessionData>(path, &unreadable), std::nullopt) << c.name;
    EXPECT_EQ(unreadable, c.unreadable) << c.name;
  }
  bool unreadable = true;
  EXPECT_EQ(LocalChatFile::Read<ChatSessionData>(root_ / "none.json", &unreadable), std::nullopt);
  EXPECT_FALSE(unreadable);

  // A UTF-8 byte order mark before the JSON is skipped.
  Put(path, "\xEF\xBB\xBF{\"id\":\"a\"}");
  const auto session = LocalChatFile::Read<ChatSessionData>(path);
  ASSERT_TRUE(session);
  EXPECT_EQ(session->Id, "a");
  // The text names no agents, yet the member is set after the read.
  ASSERT_TRUE(session->AgentIds);

  // Root can read a file whatever its mode, so the check would fail there. TearDown can still
  // delete the file, since that depends on the folder's permissions.
  if (::geteuid() != 0) {
    ::chmod(path.c_str(), 0);
    EXPECT_EQ(LocalChatFile::Read<ChatSessionData>(path, &unreadable), std::nullopt);
    EXPECT_TRUE(unreadable);
  }
}

TEST_F(LocalChatFileTest, TheTombstoneFileIsAList) {
  const fs::path path = root_ / "tombstones.json";
  const base::DateTime at(2026, 3, 1, 9, 0, 0, base::DateTimeKind::Utc);
  LocalChatFile::Write(
      path, base::wire::MakeList<std::optional<ChatTombstone>>({ChatTombstone{"session", "a", at}}));
  const auto read = LocalChatFile::Read<TombstoneList>(path);
  ASSERT_TRUE(read && *read && (*read)->size() == 1);
  EXPECT_EQ((*read)->at(0), (ChatTombstone{"session", "a", at}));
  Put(path, R"([{"kind":"session","id":"a","deletedUtc":null}])");
  // One entry without a deletion time makes the whole list read as absent; the entry is not just
  // dropped.
  EXPECT_EQ(LocalChatFile::Read<TombstoneList>(path), std::nullopt);
}

}  // namespace
}  // namespace modules::chat
