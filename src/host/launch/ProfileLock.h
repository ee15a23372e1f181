#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/FileLock.h"

namespace host {

// A profile is open in one window at a time: two windows on one profile would each write the record
// they hold and lose the other's saves. The lock is the kernel's (flock on the profile folder itself and
// on "profile.lock" in it), so it goes with the process that held it however that process ended (a
// kill, a power cut): no stale lock ever blocks a start. The folder's own lock cannot be undone by
// deleting or replacing anything inside it; the file's keeps out a window of an older version, which
// locks only the file. Both are opened close-on-exec, so a program the window starts (the desktop's
// browser, a file dialog) and that outlives it does not keep the profile locked. The screen walk takes
// none: it walks a copy.
class ProfileLock {
 public:
  static constexpr const char* FileName = "profile.lock";

  // Takes the lock of the profile folder `dataDir`, making the folder (owner-only) when it is missing.
  // IOException "The profile '<dir>' is open in another window: …" at once when another process holds
  // it, and one saying why when "profile.lock" is there but no lock can be held on it (a folder, a FIFO,
  // a device or a link in its place, a file it may not open). A profile where the lock file cannot be
  // made (a read-only or full disk) holds the folder's lock alone; one on a file system without locks,
  // or whose folder cannot be made, opens without one: the start-up says what it cannot read or write,
  // and such a profile keeps nothing a second window could overwrite.
  //
  // A third lock is taken on the place the folder lies at (PathLock, in folders of the user's own): a
  // folder moved away under a running window and a copy put in its place keeps a second start out all
  // the same, whichever link or bind mount leads to it, until the first window closes. When no folder
  // for that lock can be used, the profile opens and Unguarded says so. And from then on every write of
  // the program's files under the path first asks that it still names the folder locked: one that no
  // longer does is refused (MovedSentence), and Moved is raised once, so that the window says so rather
  // than write its saves into another folder.
  explicit ProfileLock(const std::filesystem::path& dataDir);
  ~ProfileLock();
  ProfileLock(const ProfileLock&) = delete;
  ProfileLock& operator=(const ProfileLock&) = delete;

  // False when the profile opened without a lock.
  bool Held() const { return folder_ || file_; }

  // The sentence a start on a profile in use ends with.
  static std::string InUseSentence(const std::filesystem::path& dataDir);
  // What a write refused because the profile was moved says.
  static std::string MovedSentence(const std::filesystem::path& dataDir);
  // Raised (on the writing thread) with the profile's path the first time a write finds it moved.
  static base::Event<std::string>& Moved();

  // The sentence the start says when a profile lock is held without its path lock (a moved profile
  // would go unnoticed), while that lock lives; nullopt otherwise.
  static std::optional<std::string> Unguarded();

 private:
  friend class ProfileLockTestApi;
  struct Placed;

  // Where path locks go, when a test names its own folders.
  static std::optional<std::vector<std::filesystem::path>> pathLockFolders_;

  std::filesystem::path dataDir_;
  std::vector<base::FileLock> paths_;
  std::optional<base::FileLock> folder_;
  std::optional<base::FileLock> file_;
  // What the write check reads; shared with it, so that a check still running as the lock goes points
  // at nothing freed.
  std::shared_ptr<Placed> placed_;
  bool unguarded_ = false;
};

}  // namespace host
