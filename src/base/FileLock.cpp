#include "base/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "base/Exceptions.h"

namespace base {

namespace {

[[noreturn]] void CannotLock(std::string_view what, int error) {
  throw IOException("Could not lock " + std::string(what) + ": " + std::strerror(error) + ".");
}

}  // namespace

FileLock::FileLock(const std::filesystem::path& lockFile, std::string_view what) {
  fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd_ < 0) CannotLock(what, errno);
  while (::flock(fd_, LOCK_EX) != 0) {
    if (errno != EINTR) {
      const int error = errno;
      ::close(fd_);
      CannotLock(what, error);
    }
  }
}

FileLock::~FileLock() {
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
}

}  // namespace base
