#pragma once

#include <chrono>
#include <filesystem>
#include <string_view>

#include "base/CancellationToken.h"

namespace base {

// An exclusive lock that processes of this user share: flock on a lock file of its own (created
// readable by its owner only). Held until destroyed, on whichever thread that happens. flock belongs to
// the open file, so two holders in one process exclude each other as two processes do.
// The wait for another holder is bounded: a program that keeps the lock (or hangs holding it) costs
// the waiting thread at most `patience`. Wait on the pool, never on the frame.
class FileLock {
 public:
  // How long a caller waits for another holder unless it says otherwise.
  static constexpr std::chrono::milliseconds DefaultPatience{3000};

  // IOException "Could not lock <what>: <reason>." when the lock file cannot be opened or locked, and
  // one that starts with the lock file's name when another holder keeps it past `patience`;
  // OperationCanceledException when `token` is cancelled while it waits.
  FileLock(const std::filesystem::path& lockFile, std::string_view what,
           std::chrono::milliseconds patience = DefaultPatience, const CancellationToken& token = {});
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace base
