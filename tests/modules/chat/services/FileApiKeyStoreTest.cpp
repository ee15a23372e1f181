#include "modules/chat/services/FileApiKeyStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "base/Files.h"
#include "base/Guid.h"
#include "modules/chat/formats/LocalChatCache.h"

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

}  // namespace
}  // namespace modules::chat
