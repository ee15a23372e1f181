#include "host/launch/ProfileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "base/Exceptions.h"
#include "base/Files.h"

namespace host {

namespace {

// The lock file, made when missing. Opened for reading only: flock needs no more, and a file held open
// for writing would keep the profile's disk from being remounted read-only.
int OpenLockFile(const std::filesystem::path& path) {
  for (;;) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0 || errno != EINTR) return fd;
  }
}

}  // namespace

std::string ProfileLock::InUseSentence(const std::filesystem::path& dataDir) {
  return "The profile '" + dataDir.string() +
         "' is open in another window: use that window, or close it and start again. (To open a second "
         "window, give it a profile of its own with '--data-dir <dir>'.)";
}

ProfileLock::ProfileLock(const std::filesystem::path& dataDir) {
  try {
    base::Files::CreateFolder(dataDir, "profile folder");
  } catch (const base::IOException&) {
    // The start-up reads the profile next and says why it cannot.
    return;
  }
  const int fd = OpenLockFile(dataDir / FileName);
  if (fd < 0) return;
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error == EINTR) continue;
    ::close(fd);
    if (error == EWOULDBLOCK) throw base::IOException(InUseSentence(dataDir));
    // A file system without flock: the profile opens unguarded, as it did before the lock.
    return;
  }
  fd_ = fd;
}

ProfileLock::~ProfileLock() {
  if (fd_ < 0) return;
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
}

}  // namespace host
