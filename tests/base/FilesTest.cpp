#include "base/Files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "base/Environment.h"
#include "base/Exceptions.h"

namespace base {
namespace {

namespace fs = std::filesystem;
using ::testing::AnyOfArray;
using ::testing::HasSubstr;

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "qx-files-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  static void WriteRaw(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  static std::string MessageOf(const std::function<void()>& action) {
    try {
      action();
    } catch (const IOException& e) {
      return e.Message();
    }
    return "no IOException";
  }

  fs::path dir_;
};

// Both writers, the flushed one and the one that leaves flushing to the system, replace the file whole.
TEST_F(FilesTest, AtomicWriteReplacesAndLeavesNoTemporary) {
  using Writer = void (*)(const fs::path&, std::string_view);
  const std::pair<const char*, Writer> writers[] = {
      {"flushed", [](const fs::path& p, std::string_view t) { Files::WriteAllTextAtomic(p, t); }},
      {"replacing", [](const fs::path& p, std::string_view t) { Files::WriteAllTextReplacing(p, t); }},
  };
  for (const auto& [name, write] : writers) {
    SCOPED_TRACE(name);
    auto path = dir_ / "settings.json";
    write(path, "first");
    EXPECT_EQ(Files::ReadAllText(path), "first");
    // A .tmp left by a crashed earlier write is simply reused.
    WriteRaw(dir_ / "settings.json.tmp", "stale and much longer than the new text");
    write(path, std::string("sec\0ond", 7));
    EXPECT_EQ(Files::ReadAllText(path), std::string("sec\0ond", 7));
    write(path, "");
    EXPECT_EQ(Files::ReadAllText(path), "");
    EXPECT_THAT(Entries(), ::testing::ElementsAre("settings.json"));
    // A failed rename leaves the target as it was and no .tmp behind.
    fs::create_directory(dir_ / "folder");
    EXPECT_EQ(MessageOf([&] { write(dir_ / "folder", "text"); }),
              "Could not write the file '" + (dir_ / "folder").string() + "': Is a directory.");
    fs::remove(dir_ / "folder");
    fs::remove(path);
  }
}

TEST_F(FilesTest, FailedWriteKeepsTheOldTarget) {
  // The target is a directory: the rename fails after the data was written.
  auto folder = dir_ / "folder";
  fs::create_directory(folder);
  EXPECT_EQ(MessageOf([&] { Files::WriteAllTextAtomic(folder, "text"); }),
            "Could not write the file '" + folder.string() + "': Is a directory.");
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_THAT(Entries(), ::testing::ElementsAre("folder"));

  // The .tmp cannot be created: the old content survives, and what blocked us is not ours to delete.
  auto path = dir_ / "data.txt";
  WriteRaw(path, "old");
  fs::create_directory(dir_ / "data.txt.tmp");
  EXPECT_THAT(MessageOf([&] { Files::WriteAllTextAtomic(path, "new"); }), HasSubstr(path.string()));
  EXPECT_EQ(Files::ReadAllText(path), "old");
  EXPECT_TRUE(fs::is_directory(dir_ / "data.txt.tmp"));

  EXPECT_EQ(
      MessageOf([&] { Files::WriteAllTextAtomic(dir_ / "missing" / "a.txt", "x"); }),
      "Could not write the file '" + (dir_ / "missing" / "a.txt").string() + "': No such file or directory.");
}

TEST_F(FilesTest, RewriteKeepsAPrivateFilePrivate) {
  auto path = dir_ / "secret";
  Files::WriteAllTextAtomic(path, "one");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  Files::WriteAllTextAtomic(path, "two");
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(FilesTest, ConcurrentWritersOfOnePathNeverMix) {
  auto path = dir_ / "shared.txt";
  std::vector<std::string> contents;
  for (char c : std::string("abcdef")) contents.push_back(std::string(256 * 1024, c));
  std::atomic<int> failures = 0;
  std::vector<std::thread> writers;
  for (const auto& content : contents) {
    writers.emplace_back([&] {
      try {
        for (int i = 0; i < 3; ++i) Files::WriteAllTextAtomic(path, content);
      } catch (const IOException&) {
        ++failures;
      }
    });
  }
  for (auto& writer : writers) writer.join();
  EXPECT_EQ(failures, 0);
  EXPECT_THAT(Files::ReadAllText(path), AnyOfArray(contents));
  EXPECT_THAT(Entries(), ::testing::ElementsAre("shared.txt"));
}

TEST_F(FilesTest, ReadingFailsWithASentenceNamingTheFile) {
  auto missing = dir_ / "missing.txt";
  EXPECT_EQ(MessageOf([&] { Files::ReadAllText(missing); }),
            "Could not read the file '" + missing.string() + "': No such file or directory.");
  EXPECT_EQ(Files::TryReadAllText(missing), std::nullopt);
  EXPECT_EQ(MessageOf([&] { Files::ReadAllText(dir_); }),
            "Could not read the file '" + dir_.string() + "': Is a directory.");
  EXPECT_EQ(Files::TryReadAllText(dir_), std::nullopt);

  auto withMark = dir_ / "bom.txt";
  WriteRaw(withMark, "\xEF\xBB\xBF{}");
  EXPECT_EQ(Files::TryReadAllText(withMark), "{}");
}

// Sets a variable for one test and puts back what was there.
class ScopedVariable {
 public:
  ScopedVariable(std::string name, std::optional<std::string> value)
      : name_(std::move(name)), saved_(Environment::GetEnvironmentVariable(name_)) {
    Environment::SetEnvironmentVariable(name_, value);
  }
  ~ScopedVariable() { Environment::SetEnvironmentVariable(name_, saved_); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  std::string name_;
  std::optional<std::string> saved_;
};

TEST(Environment, SetsReadsAndUnsetsVariables) {
  const std::string name = "QX_ENVIRONMENT_TEST";
  {
    ScopedVariable scoped(name, "value with = sign");
    EXPECT_EQ(Environment::GetEnvironmentVariable(name), "value with = sign");
    Environment::SetEnvironmentVariable(name, "");
    EXPECT_EQ(Environment::GetEnvironmentVariable(name), "");
    Environment::SetEnvironmentVariable(name, std::nullopt);
    EXPECT_EQ(Environment::GetEnvironmentVariable(name), std::nullopt);
  }
  EXPECT_EQ(Environment::GetEnvironmentVariable(""), std::nullopt);
  EXPECT_EQ(Environment::GetEnvironmentVariable("A=B"), std::nullopt);
  for (std::string bad : {std::string(""), std::string("A=B"), std::string("A\0B", 3)}) {
    EXPECT_THROW(Environment::SetEnvironmentVariable(bad, "x"), ArgumentException);
  }
  EXPECT_THROW(Environment::SetEnvironmentVariable(name, std::string("a\0b", 3)), ArgumentException);
  EXPECT_EQ(Environment::NewLine, "\n");
}

TEST(Environment, UserProfileIsHomeElseThePasswordEntry) {
  {
    ScopedVariable home("HOME", "/srv/someone");
    EXPECT_EQ(Environment::UserProfileDirectory(), "/srv/someone");
  }
  for (std::optional<std::string> unusable : {std::optional<std::string>(), std::optional<std::string>("")}) {
    ScopedVariable home("HOME", unusable);
    auto profile = Environment::UserProfileDirectory();
    EXPECT_FALSE(profile.empty());
    EXPECT_TRUE(fs::path(profile).is_absolute()) << profile;
  }
}

}  // namespace
}  // namespace base
