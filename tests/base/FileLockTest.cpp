#include "base/FileLock.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

#include "base/Exceptions.h"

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

}  // namespace
