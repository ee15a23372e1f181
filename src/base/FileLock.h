#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/CancellationToken.h"
#include "base/Exceptions.h"

namespace base {

// A lock that could not be taken: "Could not lock <what>: <reason>.". Error() is the system's errno, or
// 0 when what is at the path is no lock a holder could keep ("'<path>' is not a regular file."). Made()
// says the lock file was missing and this take tried to make it (a read-only or full disk refuses that).
class FileLockException : public IOException {
 public:
  FileLockException(std::string_view what, int error, bool made, const std::string& rule = {});
  int Error() const { return error_; }
  bool Made() const { return made_; }
  QX_EXCEPTION_NAMES(FileLockException, "System.IO.IOException")

 private:
  int error_;
  bool made_;
};

// An exclusive lock that processes of this user share: flock on a lock file of its own (created
// readable by its owner only), or on a folder's own descriptor. Held until destroyed, on whichever thread
// that happens. flock belongs to the open file, so two holders in one process exclude each other as two
// processes do. What is at the path is asked before it is opened, and opened without blocking: a FIFO,
// a device or a link in a lock file's place is refused, never waited on.
// The wait for another holder is bounded: a program that keeps the lock (or hangs holding it) costs
// the waiting thread at most `patience`. Wait on the pool, never on the frame.
class FileLock {
 public:
  // What the lock is taken on.
  enum class Target : std::uint8_t {
    // A regular file, made when missing; a link in its place is refused.
    File,
    // A folder that exists, links followed to it: nothing inside it can be deleted to undo the lock, and
    // a folder on a read-only disk takes one all the same.
    Folder,
  };

  // How long a caller waits for another holder unless it says otherwise.
  static constexpr std::chrono::milliseconds DefaultPatience{3000};

  // FileLockException when the lock file cannot be opened or locked, and an IOException that starts
  // with the lock file's name when another holder keeps it past `patience`; OperationCanceledException
  // when `token` is cancelled while it waits.
  FileLock(const std::filesystem::path& lockFile, std::string_view what,
           std::chrono::milliseconds patience = DefaultPatience, const CancellationToken& token = {});
  // Takes the lock at once or not at all: nullopt while another holder has it. FileLockException as
  // above.
  static std::optional<FileLock> TryTake(const std::filesystem::path& path, std::string_view what,
                                         Target target = Target::File);
  ~FileLock();
  FileLock(FileLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  FileLock& operator=(FileLock&& other) noexcept;

  // Whether `path` names the file or folder this lock is held on (the same device and inode): false
  // once it was moved away and something else was put at that path.
  bool Names(const std::filesystem::path& path) const;

 private:
  explicit FileLock(int fd) : fd_(fd) {}
  void Release() noexcept;
  int fd_ = -1;
};

}  // namespace base
