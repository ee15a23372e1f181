/*
 * Checks file access confined to one folder: reading, listing, atomic writing and clearing up
 * after interrupted writes. Each test gets a fresh temporary tree with a root folder and an
 * outside folder beside it, and opens the class under test on the root alone. The tests run once
 * for each value of a boolean switch, so both ways of resolving a path must give the same results
 * and the same error texts.
 */
#include "base/BeneathDir.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/Files.h"
#include "support/BeneathDirTestApi.h"

namespace base {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as empty text, so a comparison with expected text fails
// instead of throwing.
std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Creates missing parent folders first. The stream is a temporary, so the file is flushed and
// closed by the end of the statement and later reads see all of it.
void Write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Every name below `folder`, links not followed, with each file's text: what must not change.
std::string Snapshot(const fs::path& folder) {
  std::string all;
  // The iterator lists a link to a folder but does not descend into it, which is its default.
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    all += entry.path().string();
    if (entry.is_regular_file() && !entry.is_symlink()) all += "=" + Read(entry.path());
    all += "\n";
  }
  return all;
}

// Turns a refusal into its message so that tables can compare texts. A call that succeeds gives a
// marker no real message equals; an exception of another family passes through and fails the test.
std::string Failure(const std::function<void()>& call) {
  try {
    call();
  } catch (const Exception& e) {
    return e.Message();
  }
  return "(not refused)";
}

// The parameter picks the road, and the suite is instantiated with both at the end. The road
// member is constructed before SetUp runs and lives as long as the test, so it is in force for
// every BeneathDir a test makes.
class BeneathDirTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "qx-beneath-XXXXXX").string();
    // mkdtemp writes the chosen name over the X characters in place, so pattern needs to be a
    // writable string and is copied to base_ only afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    base_ = pattern;
    root_ = base_ / "root";
    outside_ = base_ / "outside";
    Write(outside_ / "secret.txt", "outside text");
    // The same file name as under root's a/b but with other text, so a read that strayed through a
    // link would show by its content.
    Write(outside_ / "b/x.txt", "outside text");
    Write(root_ / "a/b/x.txt", "inside");
    Write(root_ / "plain.txt", "plain");
  }
  void TearDown() override { fs::remove_all(base_); }

  BeneathDirTestApi road_{GetParam()};
  fs::path base_, root_, outside_;
};

TEST_P(BeneathDirTest, ReadsListsAndWritesBeneathTheFolder) {
  const BeneathDir dir(root_);
  EXPECT_EQ(dir.ReadHead("a/b/x.txt", 100)->Bytes, "inside");
  EXPECT_EQ(dir.ReadHead("plain.txt", 3)->Bytes, "pla");
  // Size is that of the whole file, 5 bytes for "plain", even though only 3 were asked for.
  EXPECT_EQ(dir.ReadHead("plain.txt", 3)->Size, 5u);
  EXPECT_EQ(dir.ReadHead("missing.txt", 3), std::nullopt);
  EXPECT_EQ(dir.ReadHead("plain.txt/under", 3), std::nullopt) << "a file where a folder should be";
  EXPECT_EQ(Failure([&] { dir.ReadHead("a", 3); }),
            "Could not read '" + (root_ / "a").string() + "': it is not a regular file.");

  // An atomic write puts a new file in the old one's place, so the mode survives only if it is
  // carried over; 0640 differs from the usual default and would show a loss.
  fs::permissions(root_ / "plain.txt", fs::perms(0640));
  dir.WriteAllTextAtomic("plain.txt", "new");
  dir.WriteAllTextAtomic("made/on/the/way.txt", "deep");
  EXPECT_EQ(Read(root_ / "plain.txt"), "new");
  EXPECT_EQ(fs::status(root_ / "plain.txt").permissions(), fs::perms(0640)) << "its bits kept";
  EXPECT_EQ(Read(root_ / "made/on/the/way.txt"), "deep");

  // The listing is sorted here because the test relies on no order from List.
  auto listed = *dir.List("");
  std::sort(listed.begin(), listed.end(), [](auto& a, auto& b) { return a.Name < b.Name; });
  EXPECT_EQ(listed, (std::vector<BeneathDir::Entry>{{"a", true}, {"made", true}, {"plain.txt", false}}));
  EXPECT_EQ(dir.List("plain.txt"), std::nullopt);
  EXPECT_EQ(dir.List("nowhere"), std::nullopt);
  // The form of the path is refused before its target matters: this one would end at an existing
  // file inside the root.
  EXPECT_THROW(dir.ReadHead("a/../plain.txt", 3), ArgumentException);
  EXPECT_THROW(dir.List("/etc"), ArgumentException);
}

// A link anywhere on the way (to a folder outside, in the middle of the path, in a file's place) is
// refused, never followed, by every operation; nothing outside is made, changed or read.
TEST_P(BeneathDirTest, ALinkOnTheWayIsRefusedByEveryOperation) {
  fs::create_directory_symlink(outside_, root_ / "away");
  fs::create_directory_symlink(outside_ / "b", root_ / "a/link");
  fs::create_symlink(outside_ / "secret.txt", root_ / "file-link");
  // This link's target lies inside the root, and it is refused all the same: the rule is about
  // links, not about where they lead.
  fs::create_directory_symlink(root_ / "a", root_ / "inward");
  const std::string before = Snapshot(outside_);
  const BeneathDir dir(root_);
  const auto on = [&](const char* relative) { return "'" + (root_ / relative).string() + "': "; };
  const std::string onTheWay = "a symbolic link is on its way, and links are not followed here.";
  // The expected text depends on where the link sits. A link in a file's own place is named as
  // such, while one in a folder's place, including the listed folder itself, is said to be on the
  // way.
  const struct {
    const char* label;
    std::function<void()> call;
    std::string failure;
  } rows[] = {
      {"write through a link to a folder", [&] { dir.WriteAllTextAtomic("away/new.txt", "x"); },
       "Could not write the file " + on("away/new.txt") + onTheWay},
      {"overwrite through a link to a folder", [&] { dir.WriteAllTextAtomic("away/secret.txt", "x"); },
       "Could not write the file " + on("away/secret.txt") + onTheWay},
      {"read through a link to a folder", [&] { dir.ReadHead("away/secret.txt", 100); },
       "Could not read the file " + on("away/secret.txt") + onTheWay},
      {"list a link to a folder", [&] { dir.List("away"); },
       "Could not list the folder " + on("away") + onTheWay},
      {"write through a link in the middle", [&] { dir.WriteAllTextAtomic("a/link/x.txt", "x"); },
       "Could not write the file " + on("a/link/x.txt") + onTheWay},
      {"read through a link in the middle", [&] { dir.ReadHead("a/link/x.txt", 100); },
       "Could not read the file " + on("a/link/x.txt") + onTheWay},
      {"list below a link in the middle", [&] { dir.List("a/link"); },
       "Could not list the folder " + on("a/link") + onTheWay},
      {"overwrite a link to a file", [&] { dir.WriteAllTextAtomic("file-link", "x"); },
       "Could not write the file " + on("file-link") + "it is a symbolic link."},
      {"read a link to a file", [&] { dir.ReadHead("file-link", 100); },
       "Could not read " + on("file-link") + "it is a symbolic link."},
      {"a link that stays inside", [&] { dir.ReadHead("inward/b/x.txt", 100); },
       "Could not read the file " + on("inward/b/x.txt") + onTheWay},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    EXPECT_EQ(Failure(row.call), row.failure);
  }
  EXPECT_EQ(Snapshot(outside_), before);
  // Renaming a new file over the link would leave the outside untouched and pass the snapshot, so
  // the link itself is checked too.
  EXPECT_TRUE(fs::is_symlink(root_ / "file-link"));
}

// A write killed midway leaves its temporary; the next write into that folder and a sweep remove the
// program's own, never a user's file that merely looks alike, nor one a writer still holds.
TEST_P(BeneathDirTest, LeftoverTemporariesAreRemovedAndNeverListed) {
  // A temporary's name is a dot, the target's name, a dot, 32 lowercase hex digits and ".tmp".
  const std::string id = "0123456789abcdef0123456789abcdef";
  Write(root_ / ("."
                 "plain.txt." +
                 id + ".tmp"),
        "killed");
  Write(root_ / ("a/b/.x.txt." + id + ".tmp"), "killed deeper");
  const fs::path held = root_ / ("a/.held." + id + ".tmp");
  Write(held, "a write at work");
  // Each name misses the pattern in one respect: no id, an upper-case suffix, no leading dot,
  // upper-case hex digits, an id that is too short.
  const std::vector<std::string> users = {".plain.txt.tmp", ".x." + id + ".TMP", "x." + id + ".tmp",
                                          ".x.0123456789ABCDEF0123456789ABCDEF.tmp", ".x.123.tmp"};
  for (const std::string& name : users) Write(root_ / name, "the user's");
  // An flock lock belongs to the open file description, so this one stands against another open of
  // the same file even within this process.
  const int holder = ::open(held.c_str(), O_RDONLY);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);

  const BeneathDir dir(root_);
  auto listed = *dir.List("");
  for (const auto& entry : listed)
    EXPECT_NE(entry.Name,
              "."
              "plain.txt." +
                  id + ".tmp");
  // The folder "a" and plain.txt, plus the five user files; the held temporary lies inside "a" and
  // is not at this level.
  EXPECT_EQ(listed.size(), 2 + users.size());

  dir.WriteAllTextAtomic("plain.txt", "next");
  EXPECT_FALSE(fs::exists(root_ / ("."
                                   "plain.txt." +
                                   id + ".tmp")))
      << "the next write in the folder";
  EXPECT_TRUE(fs::exists(root_ / ("a/b/.x.txt." + id + ".tmp"))) << "another folder waits for the sweep";
  // Only the one in a/b counts: the root's went with the write above, and the held one is skipped.
  EXPECT_EQ(dir.RemoveLeftovers(), 1u);
  EXPECT_FALSE(fs::exists(root_ / ("a/b/.x.txt." + id + ".tmp")));
  EXPECT_TRUE(fs::exists(held)) << "held by a writer";
  for (const std::string& name : users) EXPECT_TRUE(fs::exists(root_ / name)) << name;
  ::close(holder);
  // Closing the descriptor dropped the lock, so the same file is now a leftover like any other.
  EXPECT_EQ(dir.RemoveLeftovers(), 1u);
  EXPECT_FALSE(fs::exists(held));
}

INSTANTIATE_TEST_SUITE_P(Roads, BeneathDirTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Walk" : "Kernel"; });

}  // namespace
}  // namespace base
