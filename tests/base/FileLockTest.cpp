#include "base/FileLock.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

#include "base/Exceptions.h"
#include "support/HostileFile.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class FileLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "qx-lock-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    lockFile_ = folder_ / "store.json.lock";
  }
  void TearDown() override {
    if (held_ >= 0) ::close(held_);
    fs::remove_all(folder_);
  }
  // Another holder: flock belongs to the open file, so a descriptor of the test's own contends as
  // another process would.
  void HoldElsewhere() {
    held_ = ::open(lockFile_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(held_, 0);
    ASSERT_EQ(::flock(held_, LOCK_EX | LOCK_NB), 0);
  }

  fs::path folder_;
  fs::path lockFile_;
  int held_ = -1;
};

TEST_F(FileLockTest, AHeldLockEndsTheWaitAtItsBoundNamingTheLockFile) {
  HoldElsewhere();
  const auto start = std::chrono::steady_clock::now();
  std::string message;
  try {
    base::FileLock lock(lockFile_, "the store '" + (folder_ / "store.json").string() + "'", 200ms);
    ADD_FAILURE() << "the lock was taken while another holder had it";
  } catch (const base::IOException& e) {
    message = e.what();
  }
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited, 200ms);
  EXPECT_LT(waited, 2s);
  EXPECT_EQ(message, "'store.json.lock' is held by another program: could not lock the store '" +
                         (folder_ / "store.json").string() + "' within 0.2 seconds (in '" + folder_.string() +
                         "').");
}

TEST_F(FileLockTest, CancellationEndsTheWaitAndALetGoLockIsTaken) {
  HoldElsewhere();
  std::stop_source source;
  std::thread canceller([&] {
    std::this_thread::sleep_for(50ms);
    source.request_stop();
  });
  const auto start = std::chrono::steady_clock::now();
  EXPECT_THROW(base::FileLock(lockFile_, "the store", 30s, base::CancellationToken(source.get_token())),
               base::OperationCanceledException);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
  canceller.join();

  // Let go while it waits: the waiter takes it, and holds it against the next one.
  std::thread releaser([&] {
    std::this_thread::sleep_for(50ms);
    ::close(held_);
    held_ = -1;
  });
  std::optional<base::FileLock> lock;
  EXPECT_NO_THROW(lock.emplace(lockFile_, "the store", 10s));
  releaser.join();
  EXPECT_THROW(base::FileLock(lockFile_, "the store", 0ms), base::IOException);
  lock.reset();
  EXPECT_NO_THROW(base::FileLock(lockFile_, "the store", 0ms));
}

// A lock file is asked what it is before it is opened: anything but a plain file there (a FIFO, a
// folder, a device, a link even to a plain file) is refused at once with a sentence naming it, whether
// the lock is waited for or taken at once, and stays as it was.
TEST_F(FileLockTest, WhatIsNoLockFileIsRefusedAtOnceNamingIt) {
  using test_support::HostileKind;
  fs::create_directory(folder_ / "real");
  std::ofstream(folder_ / "real.lock") << "";
  const struct {
    const char* Label;
    std::function<void(const fs::path&)> Make;
  } links[] = {
      {"a link to a plain file", [&](const fs::path& p) { fs::create_symlink(folder_ / "real.lock", p); }},
      {"a link to nothing", [&](const fs::path& p) { fs::create_symlink(folder_ / "none", p); }}};
  const auto outcome = [](const std::function<void()>& take) {
    return [take] {
      try {
        take();
        return std::string("taken");
      } catch (const base::IOException& e) {
        return e.Message();
      }
    };
  };
  const std::string refused = "Could not lock the store: '" + lockFile_.string() + "' is not a regular file.";
  for (const test_support::HostileCase& row : test_support::HostileCases()) {
    if (row.Kind == HostileKind::Huge || row.Kind == HostileKind::Unreadable) continue;
    SCOPED_TRACE(row.Label);
    const test_support::HostileFile file(lockFile_, row.Kind);
    ASSERT_TRUE(file.Made());
    EXPECT_EQ(
        test_support::WithinBound(outcome([&] { base::FileLock lock(lockFile_, "the store", 30s); }), file),
        refused);
    EXPECT_EQ(
        test_support::WithinBound(outcome([&] { base::FileLock::TryTake(lockFile_, "the store"); }), file),
        refused);
  }
  for (const auto& link : links) {
    SCOPED_TRACE(link.Label);
    link.Make(lockFile_);
    EXPECT_EQ(outcome([&] { base::FileLock::TryTake(lockFile_, "the store"); })(), refused);
    EXPECT_TRUE(fs::is_symlink(lockFile_));
    fs::remove(lockFile_);
  }
}

// A folder's own descriptor takes a lock too: taken once, refused to a second taker until let go; a
// path that is no folder is refused naming it.
TEST_F(FileLockTest, AFolderIsLockedThroughItsOwnDescriptor) {
  using Target = base::FileLock::Target;
  std::optional<base::FileLock> first = base::FileLock::TryTake(folder_, "the profile", Target::Folder);
  ASSERT_TRUE(first);
  EXPECT_FALSE(base::FileLock::TryTake(folder_, "the profile", Target::Folder));
  first.reset();
  EXPECT_TRUE(base::FileLock::TryTake(folder_, "the profile", Target::Folder));

  std::ofstream(folder_ / "plain") << "";
  try {
    base::FileLock::TryTake(folder_ / "plain", "the profile", Target::Folder);
    ADD_FAILURE() << "a plain file was locked as a folder";
  } catch (const base::FileLockException& e) {
    EXPECT_EQ(e.Message(),
              "Could not lock the profile: '" + (folder_ / "plain").string() + "' is not a folder.");
    EXPECT_EQ(e.Error(), 0);
  }
}

}  // namespace
