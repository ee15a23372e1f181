#include "host/walk/ScratchProfile.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "base/Exceptions.h"
#include "host/TestFolder.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// Sets TMPDIR for the scope.
class TemporaryFolderScope {
 public:
  explicit TemporaryFolderScope(const std::string& value) {
    if (const char* before = std::getenv("TMPDIR")) before_ = before;
    ::setenv("TMPDIR", value.c_str(), 1);
  }
  ~TemporaryFolderScope() {
    if (before_)
      ::setenv("TMPDIR", before_->c_str(), 1);
    else
      ::unsetenv("TMPDIR");
  }

 private:
  std::optional<std::string> before_;
};

// A link is copied as a link and never followed: the copy of a profile that links to /usr, to / and to
// its own parent costs a few entries. What each kind of entry becomes in the copy:
TEST(ScratchProfileTest, LinksAreCopiedAsLinksAndNeverFollowed) {
  host_tests::TestFolder folder;
  const fs::path profile = folder.Path() / "profile";
  fs::create_directories(profile / "chat" / "inner");
  std::ofstream(profile / "chat" / "inner" / "note.txt") << "mine";
  std::ofstream(folder.Path() / "outside.txt") << "theirs";
  fs::create_directory_symlink("/usr", profile / "chat" / "skills");
  fs::create_directory_symlink("/", profile / "root");
  fs::create_directory_symlink(folder.Path(), profile / "parent");
  fs::create_symlink(profile / "chat" / "inner", profile / "inside");
  fs::create_symlink(folder.Path() / "outside.txt", profile / "file-outside");
  fs::create_symlink("/dev/zero", profile / "device");
  fs::create_symlink(folder.Path() / "missing", profile / "nowhere");
  ASSERT_EQ(::mkfifo((profile / "pipe").c_str(), 0600), 0);
  std::ofstream(profile / "huge").close();
  fs::resize_file(profile / "huge", 2ull << 30);  // sparse

  ScratchProfile scratch(profile.string());
  const fs::path copy = scratch.DataDir();
  EXPECT_EQ(fs::read_symlink(copy / "inside"), copy / "chat" / "inner") << "to the same place in the copy";
  EXPECT_EQ(fs::read_symlink(copy / "file-outside"), folder.Path() / "outside.txt") << "kept as it was";
  EXPECT_EQ(fs::read_symlink(copy / "device"), "/dev/zero");
  for (const char* out : {"chat/skills", "root", "parent"}) {
    SCOPED_TRACE(out);
    ASSERT_TRUE(fs::is_symlink(copy / out));
    const fs::path stand = fs::read_symlink(copy / out);
    EXPECT_NE(stand.string().find("/quarnix-walk-"), std::string::npos)
        << "an empty folder of the scratch copy's own: " << stand;
    EXPECT_TRUE(fs::is_directory(stand));
    EXPECT_TRUE(fs::is_empty(stand));
  }
  EXPECT_EQ(scratch.Outside().size(), 3u);
  EXPECT_TRUE(fs::is_symlink(copy / "nowhere"));
  EXPECT_FALSE(fs::exists(fs::symlink_status(copy / "pipe")));
  EXPECT_EQ(fs::read_symlink(copy / "huge"), profile / "huge") << "too large to read: a link, not a copy";
  std::ifstream note(copy / "chat" / "inner" / "note.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(note), {}), "mine");
}

// Without a temporary folder to copy into, the sentence says which and why.
TEST(ScratchProfileTest, AMissingOrUnusableTemporaryFolderIsSaid) {
  host_tests::TestFolder folder;
  std::ofstream(folder.Path() / "a-file").close();
  const struct {
    std::string tmpdir;
    std::string said;
  } cases[] = {
      {(folder.Path() / "missing").string(), "is not there"},
      {(folder.Path() / "a-file").string(), "is not a folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tmpdir);
    TemporaryFolderScope scope(c.tmpdir);
    try {
      ScratchProfile scratch((folder.Path() / "profile").string());
      ADD_FAILURE() << "made a copy";
    } catch (const base::IOException& e) {
      EXPECT_NE(e.Message().find("'" + c.tmpdir + "' (TMPDIR) " + c.said), std::string::npos) << e.Message();
    }
  }
}

// A temporary folder too small for the copy says the system's reason, as a full disk does; the half-made
// copy goes. Needs a small file system of the test's own (a tmpfs, which only root may mount).
TEST(ScratchProfileTest, AFullTemporaryFolderSaysNoSpaceIsLeft) {
  host_tests::TestFolder folder;
  const fs::path small = folder.Path() / "small";
  fs::create_directory(small);
  if (::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=256k") != 0)
    GTEST_SKIP() << "no tmpfs of the test's own: " << std::strerror(errno);
  const fs::path profile = folder.Path() / "profile";
  fs::create_directory(profile);
  std::ofstream(profile / "large.json") << std::string(1024 * 1024, 'x');
  {
    TemporaryFolderScope scope(small.string());
    try {
      ScratchProfile scratch(profile.string());
      ADD_FAILURE() << "made a copy";
    } catch (const base::IOException& e) {
      EXPECT_NE(e.Message().find("could not copy the profile " + profile.string() + " into '" +
                                 small.string() + "' (TMPDIR): no space left on device."),
                std::string::npos)
          << e.Message();
    }
  }
  EXPECT_TRUE(fs::is_empty(small)) << "the half-made copy is removed";
  ::umount2(small.c_str(), MNT_DETACH);
}

}  // namespace
}  // namespace host
