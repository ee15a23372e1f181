#pragma once

#include <filesystem>
#include <string_view>

namespace base {

// An exclusive lock that processes of this user share: flock on a lock file of its own (created
// readable by its owner only). Blocks while another holder has it; held until destroyed, on whichever
// thread that happens. Threads of one process do not exclude each other through it: they take turns
// through a mutex of their own first.
class FileLock {
 public:
  // IOException "Could not lock <what>: <reason>." when the lock file cannot be opened or locked.
  FileLock(const std::filesystem::path& lockFile, std::string_view what);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace base
