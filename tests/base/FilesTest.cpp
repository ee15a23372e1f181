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
#include <tuple>
#include <utility>
#include <vector>

#include "base/Environment.h"
#include "base/Exceptions.h"
#include "support/HostileFile.h"
#include "support/InChild.h"
#include "support/RunProgram.h"

namespace base {
namespace {

namespace fs = std::filesystem;
using ::testing::AnyOfArray;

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
  // The program's own file is renamed over whatever is there; one where the user chose is asked first.
  const std::tuple<const char*, Writer, const char*> writers[] = {
      {"flushed", [](const fs::path& p, std::string_view t) { Files::WriteAllTextAtomic(p, t); },
       "is a directory."},
      {"replacing", [](const fs::path& p, std::string_view t) { Files::WriteAllTextReplacing(p, t); },
       "it is not a regular file."},
  };
  for (const auto& [name, write, notAFile] : writers) {
    SCOPED_TRACE(name);
    auto path = dir_ / "settings.json";
    write(path, "first");
    EXPECT_EQ(Files::ReadAllText(path), "first");
    // Another file named like a temporary is neither used nor touched: each write makes its own.
    WriteRaw(dir_ / "settings.json.tmp", "stale and much longer than the new text");
    write(path, std::string("sec\0ond", 7));
    EXPECT_EQ(Files::ReadAllText(path), std::string("sec\0ond", 7));
    write(path, "");
    EXPECT_EQ(Files::ReadAllText(path), "");
    EXPECT_THAT(Entries(), ::testing::ElementsAre("settings.json", "settings.json.tmp"));
    EXPECT_EQ(Files::ReadAllText(dir_ / "settings.json.tmp"), "stale and much longer than the new text");
    fs::remove(dir_ / "settings.json.tmp");
    // A name as long as a file's name may be still has room for its temporary.
    const std::string longest = std::string(216, 'n') + "\xC3\xA9" + std::string(33, 'n') + ".txt";
    const std::string temporary = Files::TemporaryPathFor(dir_ / longest).filename().string();
    EXPECT_TRUE(temporary.starts_with("." + std::string(216, 'n') + ".")) << temporary;  // é not cut in two
    EXPECT_EQ(temporary.size(), 1 + 216 + 1 + 32 + 4u);
    write(dir_ / longest, "long");
    EXPECT_EQ(Files::ReadAllText(dir_ / longest), "long");
    EXPECT_THAT(Entries(), ::testing::ElementsAre(longest, "settings.json"));
    fs::remove(dir_ / longest);
    // A failed write leaves the target as it was and no .tmp behind.
    fs::create_directory(dir_ / "folder");
    EXPECT_EQ(MessageOf([&] { write(dir_ / "folder", "text"); }),
              "Could not write the file '" + (dir_ / "folder").string() + "': " + notAFile);
    fs::remove(dir_ / "folder");
    fs::remove(path);
  }
}

TEST_F(FilesTest, FailedWriteKeepsTheOldTarget) {
  // The target is a directory: the rename fails after the data was written.
  auto folder = dir_ / "folder";
  fs::create_directory(folder);
  EXPECT_EQ(MessageOf([&] { Files::WriteAllTextAtomic(folder, "text"); }),
            "Could not write the file '" + folder.string() + "': is a directory.");
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_THAT(Entries(), ::testing::ElementsAre("folder"));

  // A folder named like the temporary of old blocks nothing, and is not ours to touch.
  auto path = dir_ / "data.txt";
  WriteRaw(path, "old");
  fs::create_directory(dir_ / "data.txt.tmp");
  Files::WriteAllTextAtomic(path, "new");
  EXPECT_EQ(Files::ReadAllText(path), "new");
  EXPECT_TRUE(fs::is_directory(dir_ / "data.txt.tmp"));
  EXPECT_THAT(Entries(), ::testing::ElementsAre("data.txt", "data.txt.tmp", "folder"));

  // The temporary cannot be created.
  EXPECT_EQ(
      MessageOf([&] { Files::WriteAllTextAtomic(dir_ / "missing" / "a.txt", "x"); }),
      "Could not write the file '" + (dir_ / "missing" / "a.txt").string() + "': no such file or directory.");
}

TEST_F(FilesTest, RewriteKeepsAPrivateFilePrivate) {
  auto path = dir_ / "secret";
  Files::WriteAllTextAtomic(path, "one");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  Files::WriteAllTextAtomic(path, "two");
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

// The program's own files and folders are its owner's alone, new or rewritten; a file written where the
// user chose keeps the usual bits; an existing profile folder is closed at its next start.
TEST_F(FilesTest, WhatTheProgramKeepsIsOwnerOnly) {
  const auto mode = [](const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
  };
  const mode_t before = ::umask(022);
  Files::CreateFolder(dir_ / "profile" / "chat" / "sessions", "chat folder");
  for (const char* folder : {"profile", "profile/chat", "profile/chat/sessions"})
    EXPECT_EQ(mode(dir_ / folder), 0700u) << folder;
  EXPECT_EQ(mode(dir_), 0700u);  // mkdtemp's own, untouched

  const fs::path settings = dir_ / "profile" / "settings.json";
  WriteRaw(settings, "{}");
  fs::permissions(settings, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::others_read);
  Files::WriteAllTextAtomic(settings, "{\"a\":1}");
  EXPECT_EQ(mode(settings), 0600u);
  Files::WriteAllTextAtomic(dir_ / "profile" / "chat" / "sessions" / "s1.json", "{}");
  EXPECT_EQ(mode(dir_ / "profile" / "chat" / "sessions" / "s1.json"), 0600u);
  Files::WriteAllTextReplacing(dir_ / "profile" / "tile", "x", Files::Access::OwnerOnly);
  EXPECT_EQ(mode(dir_ / "profile" / "tile"), 0600u);

  Files::WriteAllTextAtomic(dir_ / "export.csv", "a,b", Files::Access::AsBefore);
  EXPECT_EQ(mode(dir_ / "export.csv"), 0644u);

  fs::create_directory(dir_ / "old");
  fs::permissions(dir_ / "old", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
  Files::CreateFolder(dir_ / "old", "profile folder");
  EXPECT_EQ(mode(dir_ / "old"), 0755u);
  Files::CreatePrivateFolder(dir_ / "old", "profile folder");
  EXPECT_EQ(mode(dir_ / "old"), 0700u);
  ::umask(before);

  WriteRaw(dir_ / "file", "x");
  EXPECT_EQ(MessageOf([&] { Files::CreateFolder(dir_ / "file" / "sub", "chat folder"); }),
            "Could not create the chat folder '" + (dir_ / "file" / "sub").string() + "': not a directory.");
}

// A file replaced where the user chose keeps its owner, its group and its bits; a process that may not
// give it back to its owner writes it anyway and says so.
TEST_F(FilesTest, AReplacedFileKeepsItsOwnerOrSaysItCouldNot) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs a privileged process";
  const fs::path path = dir_ / "export.json";
  const auto owner = [&] {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0);
    return std::make_tuple(info.st_uid, info.st_gid, info.st_mode & 07777);
  };
  WriteRaw(path, "old");
  ASSERT_EQ(::chown(path.c_str(), 4321, 4322), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0664), 0);
  EXPECT_EQ(Files::WriteAllTextAtomic(path, "new", Files::Access::AsBefore).Note, "");
  EXPECT_EQ(owner(), std::make_tuple(4321u, 4322u, 0664u));
  EXPECT_EQ(Files::ReadAllText(path), "new");

  // An unprivileged writer (a child process as nobody) in a folder it may write to.
  fs::permissions(dir_, fs::perms::all);
  const std::string note = test_support::InChild([&](const auto& say) {
                             if (::setgid(65534) != 0 || ::setuid(65534) != 0) return say("(still root)");
                             try {
                               say(Files::WriteAllTextAtomic(path, "nobody's", Files::Access::AsBefore).Note);
                             } catch (const IOException& e) {
                               say(e.Message());
                             }
                           }).Said;
  EXPECT_EQ(note, "'" + path.string() +
                      "' now belongs to you: its owner (user 4321) and group (group 4322) " +
                      "could not be kept.");
  EXPECT_EQ(owner(), std::make_tuple(65534u, 65534u, 0664u));
  EXPECT_EQ(Files::ReadAllText(path), "nobody's");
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

// One version of the file the writers below take turns at: a letter of the writer's own, as long as the
// round asks. A torn or mixed file is none of them.
std::string VersionOf(char writer, int round) {
  return std::string(64 * 1024 + static_cast<std::size_t>(round) * 97, writer);
}
bool IsWholeVersion(const std::string& text, std::string_view writers, int rounds) {
  if (text.empty() || writers.find(text[0]) == std::string_view::npos) return false;
  if (text.find_first_not_of(text[0]) != std::string::npos) return false;
  const std::size_t extra = text.size() - 64 * 1024;
  return text.size() >= 64 * 1024 && extra % 97 == 0 && extra / 97 < static_cast<std::size_t>(rounds);
}
constexpr int WriterRounds = 150;

// Run only as a child of the test below: writes every version of its letter to the file it is given,
// and fails when any write does.
TEST(FilesProcess, DISABLED_WritesVersions) {
  const char* path = std::getenv("QX_FILES_PATH");
  const char* letter = std::getenv("QX_FILES_LETTER");
  ASSERT_TRUE(path && letter && *letter);
  std::vector<std::string> failures;
  for (int round = 0; round < WriterRounds; ++round) {
    try {
      Files::WriteAllTextAtomic(path, VersionOf(*letter, round));
    } catch (const IOException& e) {
      failures.push_back(e.Message());
    }
  }
  EXPECT_EQ(failures.size(), 0u) << (failures.empty() ? "" : failures[0]);
}

TEST_F(FilesTest, TwoProcessesWritingOneFileLeaveOnlyWholeVersions) {
  const fs::path path = dir_ / "host-settings.json";
  Files::WriteAllTextAtomic(path, VersionOf('a', 0));
  int reads = 0;
  int torn = 0;
  std::string firstTorn;
  // Read again and again while both write: every read must be one whole version.
  auto readOnce = [&] {
    const std::optional<std::string> text = Files::TryReadAllText(path);
    ++reads;
    if ((!text || !IsWholeVersion(*text, "ab", WriterRounds)) && torn++ == 0)
      firstTorn = text ? std::to_string(text->size()) + " bytes" : "no file";
  };
  const std::string file = "QX_FILES_PATH=" + path.string();
  const std::vector<int> exits =
      test_support::RunOwnTest("FilesProcess.DISABLED_WritesVersions",
                               {{file, "QX_FILES_LETTER=a"}, {file, "QX_FILES_LETTER=b"}}, readOnce);
  EXPECT_EQ(exits, (std::vector<int>{0, 0}));
  EXPECT_EQ(torn, 0) << "of " << reads << " reads; the first: " << firstTorn;
  EXPECT_TRUE(IsWholeVersion(Files::ReadAllText(path), "ab", WriterRounds));
  EXPECT_THAT(Entries(), ::testing::ElementsAre("host-settings.json"));
}

TEST_F(FilesTest, ReadingFailsWithASentenceNamingTheFile) {
  auto missing = dir_ / "missing.txt";
  EXPECT_EQ(MessageOf([&] { Files::ReadAllText(missing); }),
            "Could not read the file '" + missing.string() + "': no such file or directory.");
  EXPECT_EQ(Files::TryReadAllText(missing), std::nullopt);
  EXPECT_EQ(MessageOf([&] { Files::ReadAllText(dir_); }),
            "Could not read the file '" + dir_.string() + "': is a directory.");
  EXPECT_EQ(Files::TryReadAllText(dir_), std::nullopt);

  auto withMark = dir_ / "bom.txt";
  WriteRaw(withMark, "\xEF\xBB\xBF{}");
  EXPECT_EQ(Files::TryReadAllText(withMark), "{}");
}

// Every road that opens a file asks what it is first: a FIFO, a folder or a device (or a link to one)
// is refused at once with a sentence naming it, never waited on or read for ever; a file far over a
// reader's bound is refused unread, or gives its head; a write where the user chose leaves such a thing
// as it was.
TEST_F(FilesTest, EveryRoadAsksWhatAFileIsBeforeOpeningIt) {
  using test_support::HostileKind;
  const auto outcome = [](const std::function<std::string()>& road) {
    return [road] {
      try {
        return road();
      } catch (const IOException& e) {
        return e.Message();
      }
    };
  };
  const auto isFolder = [](HostileKind kind) {
    return kind == HostileKind::Folder || kind == HostileKind::LinkToFolder;
  };
  struct Road {
    const char* Name;
    std::function<std::string(const fs::path&)> Take;
    // The outcome for a kind, or "" to skip it (a reader without a bound on a huge file).
    std::function<std::string(const fs::path&, HostileKind)> Expected;
  };
  const auto refusedRead = [](const fs::path& path, const std::string& why) {
    return "Could not read '" + path.string() + "': it " + why + ".";
  };
  const std::vector<Road> roads{
      {"ReadAllText",
       [](const fs::path& path) { return std::to_string(Files::ReadAllText(path).size()) + " bytes"; },
       [&](const fs::path& path, HostileKind kind) -> std::string {
         if (kind == HostileKind::Huge) return "";
         if (kind == HostileKind::Unreadable)
           return "Could not read the file '" + path.string() + "': permission denied.";
         return "Could not read the file '" + path.string() +
                "': " + (isFolder(kind) ? "is a directory." : "it is not a regular file.");
       }},
      {"ReadSmallFile", [](const fs::path& path) { return Files::ReadSmallFile(path).value_or("none"); },
       [&](const fs::path& path, HostileKind kind) {
         if (kind == HostileKind::Huge) return refusedRead(path, "is larger than 4 MB");
         if (kind == HostileKind::Unreadable)
           return "Could not read '" + path.string() + "': permission denied.";
         return refusedRead(path, "is not a regular file");
       }},
      {"ReadRegularFile",
       [](const fs::path& path) { return Files::ReadRegularFile(path, 1024 * 1024).value_or("none"); },
       [&](const fs::path& path, HostileKind kind) {
         if (kind == HostileKind::Huge) return refusedRead(path, "is larger than 1 MB");
         if (kind == HostileKind::Unreadable)
           return "Could not read '" + path.string() + "': permission denied.";
         return refusedRead(path, "is not a regular file");
       }},
      {"ReadHead",
       [](const fs::path& path) {
         const auto head = Files::ReadHead(path, 16);
         return head ? std::to_string(head->Bytes.size()) + " of " + std::to_string(head->Size) : "none";
       },
       [&](const fs::path& path, HostileKind kind) {
         if (kind == HostileKind::Huge) return std::string("16 of 2147483648");
         if (kind == HostileKind::Unreadable)
           return "Could not read '" + path.string() + "': permission denied.";
         return refusedRead(path, "is not a regular file");
       }},
      {"WriteAllTextAtomic where the user chose",
       [](const fs::path& path) {
         Files::WriteAllTextAtomic(path, "{}", Files::Access::AsBefore);
         return std::string("written");
       },
       [&](const fs::path& path, HostileKind kind) {
         if (kind == HostileKind::Huge || kind == HostileKind::Unreadable) return std::string("written");
         return "Could not write the file '" + path.string() + "': it is not a regular file.";
       }},
  };
  for (const Road& road : roads)
    for (const test_support::HostileCase& row : test_support::HostileCases()) {
      SCOPED_TRACE(std::string(road.Name) + ", " + row.Label);
      const test_support::HostileFile file(dir_ / "file.json", row.Kind);
      const std::string expected = road.Expected(file.Path(), row.Kind);
      if (!file.Made() || expected.empty()) continue;
      struct stat before {};
      ::lstat(file.Path().c_str(), &before);
      EXPECT_EQ(test_support::WithinBound(outcome([&] { return road.Take(file.Path()); }), file), expected);
      struct stat after {};
      if (expected != "written") {
        ::lstat(file.Path().c_str(), &after);
        EXPECT_EQ(after.st_mode, before.st_mode) << "what was there stays";
      }
    }

  // A link to a plain file is written through: the link stays and the file it names gets the text.
  WriteRaw(dir_ / "real.json", "old");
  fs::create_symlink(dir_ / "real.json", dir_ / "link.json");
  Files::WriteAllTextAtomic(dir_ / "link.json", "new", Files::Access::AsBefore);
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.json"));
  EXPECT_EQ(Files::ReadAllText(dir_ / "real.json"), "new");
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
