#include "base/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <thread>
#include <utility>

#include "base/ErrorSentence.h"

namespace base {

namespace {

bool IsTarget(mode_t mode, FileLock::Target target) {
  return target == FileLock::Target::Folder ? S_ISDIR(mode) : S_ISREG(mode);
}

[[noreturn]] void NotATarget(std::string_view what, const std::filesystem::path& path,
                             FileLock::Target target) {
  throw FileLockException(
      what, 0, false,
      "'" + path.string() + "' is not a " + (target == FileLock::Target::Folder ? "folder" : "regular file"));
}

// The lock's one open road. What is at the path is asked before it is opened: a lock file's own link is
// not followed (a link there is refused), a folder's is. Opened for reading only (flock needs no more,
// and a file held open for writing would keep its disk from being remounted read-only) and without
// blocking, so a FIFO swapped in meanwhile cannot hold the open; then asked again through the descriptor.
int OpenToLock(const std::filesystem::path& path, std::string_view what, FileLock::Target target) {
  const bool folder = target == FileLock::Target::Folder;
  struct stat info {};
  const bool there = (folder ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info)) == 0;
  if (!there && errno != ENOENT) throw FileLockException(what, errno, false);
  if (there && !IsTarget(info.st_mode, target)) NotATarget(what, path, target);
  if (!there && folder) throw FileLockException(what, ENOENT, false);
  const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (folder ? O_DIRECTORY : O_CREAT | O_NOFOLLOW);
  int fd = -1;
  do {
    fd = ::open(path.c_str(), flags, 0600);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    const int error = errno;
    // ELOOP: a link put there since the look.
    if (error == ELOOP) NotATarget(what, path, target);
    throw FileLockException(what, error, !there);
  }
  if (::fstat(fd, &info) != 0 || !IsTarget(info.st_mode, target)) {
    ::close(fd);
    NotATarget(what, path, target);
  }
  return fd;
}

// One ask, never a wait: 0 when taken, else the errno (EWOULDBLOCK while another holder has it).
int TryFlock(int fd) {
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0)
    if (errno != EINTR) return errno;
  return 0;
}

std::string PatienceText(std::chrono::milliseconds patience) {
  const auto tenths = (patience.count() + 50) / 100;
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
  return text + (tenths == 10 ? " second" : " seconds");
}

}  // namespace

FileLockException::FileLockException(std::string_view what, int error, bool made, const std::string& rule)
    : IOException("Could not lock " + std::string(what) + ": " +
                  (error != 0 ? ErrorSentence::Reason(error) : rule) + "."),
      error_(error),
      made_(made) {}

FileLock::FileLock(const std::filesystem::path& lockFile, std::string_view what,
                   std::chrono::milliseconds patience, const CancellationToken& token)
    : fd_(OpenToLock(lockFile, what, Target::File)) {
  // flock has no timed form: ask without blocking and look again shortly, so the wait can end at the
  // deadline or on cancellation. The look comes often: a holder that takes the lock again at once, as
  // a process writing many markers does, leaves it free only for moments, which a slow look would miss.
  const auto deadline = std::chrono::steady_clock::now() + patience;
  constexpr std::chrono::milliseconds Step{1};
  for (;;) {
    const int error = TryFlock(fd_);
    if (error == 0) return;
    if (error != EWOULDBLOCK) {
      ::close(fd_);
      throw FileLockException(what, error, false);
    }
    if (token.IsCancellationRequested()) {
      ::close(fd_);
      token.ThrowIfCancellationRequested();
    }
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) {
      ::close(fd_);
      // The held file's name first: where the sentence is cut to one line, that is what shows.
      throw IOException("'" + lockFile.filename().string() + "' is held by another program: could not lock " +
                        std::string(what) + " within " + PatienceText(patience) + " (in '" +
                        lockFile.parent_path().string() + "').");
    }
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(Step, deadline - now));
  }
}

std::optional<FileLock> FileLock::TryTake(const std::filesystem::path& path, std::string_view what,
                                          Target target) {
  FileLock lock(OpenToLock(path, what, target));
  const int error = TryFlock(lock.fd_);
  if (error == EWOULDBLOCK) return std::nullopt;
  if (error != 0) throw FileLockException(what, error, false);
  return lock;
}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

FileLock::~FileLock() {
  Release();
}

bool FileLock::Names(const std::filesystem::path& path) const {
  struct stat held {};
  struct stat named {};
  return fd_ >= 0 && ::fstat(fd_, &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

void FileLock::Release() noexcept {
  if (fd_ < 0) return;
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
  fd_ = -1;
}

}  // namespace base
