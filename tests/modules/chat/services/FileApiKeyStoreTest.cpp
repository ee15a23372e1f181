#include "modules/chat/services/FileApiKeyStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "base/Files.h"
#include "base/FrameThreadReads.h"
#include "base/Guid.h"
#include "modules/chat/formats/LocalChatCache.h"
#include "support/FrameReadRefusal.h"
#include "support/RunProgram.h"

namespace modules::chat {
namespace {

mode_t ModeOf(const std::filesystem::path& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_mode & 0777;
}

class FileApiKeyStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() / ("qx-keys-" + base::Guid::NewGuid().ToString("N"));
    std::filesystem::create_directories(root_);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  static void Put(const std::filesystem::path& path, const std::string& text, mode_t mode) {
    std::ofstream(path, std::ios::binary) << text;
    ::chmod(path.c_str(), mode);
  }
  // The names in `folder` that start with `prefix`.
  static std::vector<std::filesystem::path> Starting(const std::filesystem::path& folder,
                                                     const std::string& prefix) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
    return found;
  }
  std::filesystem::path root_;
};

TEST_F(FileApiKeyStoreTest, KeysStayWithTheirOwnerOnly) {
  FileApiKeyStore store(root_ / "keys");
  EXPECT_EQ(store.Read("local"), std::nullopt);
  store.Keep("local", "sk-first");
  store.Keep("cloud", "sk-second");
  store.Keep("local", "sk-third");
  EXPECT_EQ(store.Read("local"), "sk-third");
  EXPECT_EQ(FileApiKeyStore(root_ / "keys").Read("cloud"), "sk-second");
  EXPECT_EQ(ModeOf(root_ / "keys"), 0700u);
  EXPECT_EQ(ModeOf(store.File()), 0600u);

  // Widened by hand: tightened before it is read.
  ::chmod(store.File().c_str(), 0644);
  EXPECT_EQ(store.Read("cloud"), "sk-second");
  EXPECT_EQ(ModeOf(store.File()), 0600u);

  store.Forget("cloud");
  EXPECT_EQ(store.Read("cloud"), std::nullopt);
  EXPECT_EQ(store.Read("local"), "sk-third");
  EXPECT_EQ(ModeOf(store.File()), 0600u);
}

TEST_F(FileApiKeyStoreTest, TheSettingsWrittenAfterwardsDoNotHoldTheKey) {
  FileApiKeyStore store(root_ / "keys");
  store.Keep("local", "sk-do-not-copy");
  LocalChatCache cache(root_ / "cache");
  ChatSettingsData settings;
  settings.ActiveAccountId = "local";
  cache.SaveSettingsAsync(settings, {}).GetResult();
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root_ / "cache")) {
    if (!entry.is_regular_file()) continue;
    ++files;
    EXPECT_EQ(base::Files::ReadAllText(entry.path()).find("sk-do-not-copy"), std::string::npos)
        << entry.path();
  }
  EXPECT_GT(files, 0);
}

// A file that cannot be read holds no key for us, but may hold every other account's: the save that
// replaces it keeps it aside, as it was, first.
TEST_F(FileApiKeyStoreTest, ADamagedFileIsKeptAsideBeforeTheNextSave) {
  const char* damaged[] = {R"({"cloud": "sk-cloud", "other": "sk-)", "[\"sk-cloud\"]", "",
                           "\xFF\xFE{\"a\":1}"};
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    const std::filesystem::path folder = root_ / "keys";
    std::filesystem::create_directories(folder);
    FileApiKeyStore store(folder);
    Put(store.File(), text, 0600);
    EXPECT_EQ(store.Read("cloud"), std::nullopt);
    store.Forget("cloud");  // nothing of ours to forget: the file stays as it is
    EXPECT_EQ(base::Files::ReadAllText(store.File()), text);

    store.Keep("local", "sk-local");
    EXPECT_EQ(store.Read("local"), "sk-local");
    EXPECT_EQ(ModeOf(store.File()), 0600u);
    const auto aside = Starting(folder, "api-keys.json.unreadable-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(base::Files::ReadAllText(aside[0]), text);
    EXPECT_EQ(ModeOf(aside[0]), 0600u);
    // Read again, the new file is whole: nothing more is moved.
    store.Keep("cloud", "sk-cloud-again");
    EXPECT_EQ(Starting(folder, "api-keys.json.unreadable-").size(), 1u);
    EXPECT_EQ(store.Read("local"), "sk-local");
    std::filesystem::remove_all(folder);
  }
}

// A link put in place of the file or of its folder: nothing is read or tightened through it, and the
// save replaces only the link.
TEST_F(FileApiKeyStoreTest, APlantedLinkIsNeitherFollowedNorChanged) {
  const std::filesystem::path elsewhere = root_ / "elsewhere.json";
  Put(elsewhere, R"({"cloud": "sk-elsewhere"})", 0644);
  std::filesystem::create_directories(root_ / "keys");
  FileApiKeyStore store(root_ / "keys");
  std::filesystem::create_symlink(elsewhere, store.File());
  EXPECT_EQ(store.Read("cloud"), std::nullopt);
  EXPECT_EQ(ModeOf(elsewhere), 0644u);
  store.Keep("local", "sk-local");
  EXPECT_FALSE(std::filesystem::is_symlink(store.File()));
  EXPECT_EQ(ModeOf(store.File()), 0600u);
  EXPECT_EQ(store.Read("local"), "sk-local");
  EXPECT_EQ(ModeOf(elsewhere), 0644u);
  EXPECT_EQ(base::Files::ReadAllText(elsewhere), R"({"cloud": "sk-elsewhere"})");
  const auto aside = Starting(root_ / "keys", "api-keys.json.unreadable-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_TRUE(std::filesystem::is_symlink(aside[0]));

  // The folder itself a link to a shared folder: its mode is not ours to change.
  std::filesystem::create_directories(root_ / "shared");
  ::chmod((root_ / "shared").c_str(), 0755);
  std::filesystem::create_directory_symlink(root_ / "shared", root_ / "linked");
  FileApiKeyStore linked(root_ / "linked");
  linked.Keep("local", "sk-local");
  EXPECT_EQ(linked.Read("local"), "sk-local");
  EXPECT_EQ(ModeOf(root_ / "shared"), 0755u);
  EXPECT_EQ(ModeOf(root_ / "shared" / FileApiKeyStore::FileName), 0600u);
}

constexpr int KeysPerProcess = 80;

// Run only as a child of the test below: keeps keys of its own in the folder it is given, and fails
// when any save does.
// A key asked for again while the file is as it was is not read again: the frame asks for keys as it
// builds a pane's connection. A file changed since (another program's save) is read again.
TEST_F(FileApiKeyStoreTest, AKeyAskedAgainIsNotReadAgainUntilTheFileChanges) {
  FileApiKeyStore store(root_ / "keys");
  store.Keep("home", "first");
  EXPECT_EQ(store.Read("home"), "first");
  {
    test_support::FrameReadRefusal refusal;
    base::FrameThreadReads::Scope onFrame;
    EXPECT_EQ(store.Read("home"), "first");
    EXPECT_EQ(store.Read("lab"), std::nullopt);
  }
  FileApiKeyStore other(root_ / "keys");
  other.Keep("home", "second");
  EXPECT_EQ(store.Read("home"), "second");
  Put(store.File(), "{\"home\": \"third\"}", 0600);
  EXPECT_EQ(store.Read("home"), "third");
  store.Forget("home");
  EXPECT_EQ(store.Read("home"), std::nullopt);
}

TEST(FileApiKeyStoreProcess, DISABLED_KeepsKeys) {
  const char* folder = std::getenv("QX_KEYS_FOLDER");
  const char* prefix = std::getenv("QX_KEYS_PREFIX");
  ASSERT_TRUE(folder && prefix);
  FileApiKeyStore store(folder);
  int failed = 0;
  for (int i = 0; i < KeysPerProcess; ++i) {
    try {
      store.Keep(prefix + std::to_string(i), "sk-" + std::to_string(i));
    } catch (const std::exception& e) {
      if (failed++ == 0) ADD_FAILURE() << e.what();
    }
  }
  EXPECT_EQ(failed, 0);
}

TEST_F(FileApiKeyStoreTest, TwoProcessesKeepingKeysLoseNone) {
  const std::string folder = "QX_KEYS_FOLDER=" + (root_ / "keys").string();
  EXPECT_EQ(test_support::RunOwnTest("FileApiKeyStoreProcess.DISABLED_KeepsKeys",
                                     {{folder, "QX_KEYS_PREFIX=a"}, {folder, "QX_KEYS_PREFIX=b"}}),
            (std::vector<int>{0, 0}));
  FileApiKeyStore store(root_ / "keys");
  int missing = 0;
  for (const char* prefix : {"a", "b"})
    for (int i = 0; i < KeysPerProcess; ++i)
      if (store.Read(prefix + std::to_string(i)) != "sk-" + std::to_string(i)) ++missing;
  EXPECT_EQ(missing, 0);
  EXPECT_TRUE(Starting(root_ / "keys", "api-keys.json.unreadable-").empty());
}

}  // namespace
}  // namespace modules::chat
