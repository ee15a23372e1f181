#include "base/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <thread>

#include "base/ErrorSentence.h"
#include "base/Exceptions.h"

namespace base {

namespace {

[[noreturn]] void CannotLock(std::string_view what, int error) {
  throw IOException("Could not lock " + std::string(what) + ": " + ErrorSentence::Reason(error) + ".");
}

std::string PatienceText(std::chrono::milliseconds patience) {
  const auto tenths = (patience.count() + 50) / 100;
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
  return text + (tenths == 10 ? " second" : " seconds");
}

}  // namespace

FileLock::FileLock(const std::filesystem::path& lockFile, std::string_view what,
                   std::chrono::milliseconds patience, const CancellationToken& token) {
  fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd_ < 0) CannotLock(what, errno);
  // flock has no timed form: ask without blocking and look again shortly, so the wait can end at the
  // deadline or on cancellation. The look comes often: a holder that takes the lock again at once, as
  // a process writing many markers does, leaves it free only for moments, which a slow look would miss.
  const auto deadline = std::chrono::steady_clock::now() + patience;
  constexpr std::chrono::milliseconds Step{1};
  while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error == EINTR) continue;
    if (error != EWOULDBLOCK) {
      ::close(fd_);
      CannotLock(what, error);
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

FileLock::~FileLock() {
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
}

}  // namespace base
