#pragma once

#include <filesystem>
#include <string>

namespace host {

// A profile is open in one window at a time: two windows on one profile would each write the record
// they hold and lose the other's saves. The lock is the kernel's (flock on "profile.lock" in the
// profile folder), so it goes with the process that held it however that process ended (a kill, a
// power cut): no stale lock ever blocks a start. The file is opened close-on-exec, so a program the
// window starts (the desktop's browser, a file dialog) and that outlives it does not keep the profile
// locked. The screen walk takes none: it walks a copy.
class ProfileLock {
 public:
  static constexpr const char* FileName = "profile.lock";

  // Takes the lock of the profile folder `dataDir`, making the folder (owner-only) when it is missing.
  // IOException "The profile '<dir>' is open in another window: …" at once when another process holds
  // it. A profile where the lock file cannot be made or locked (a read-only or full disk, a folder that
  // cannot be made) opens without one: the start-up says what it cannot read or write, and such a
  // profile keeps nothing a second window could overwrite.
  explicit ProfileLock(const std::filesystem::path& dataDir);
  ~ProfileLock();
  ProfileLock(const ProfileLock&) = delete;
  ProfileLock& operator=(const ProfileLock&) = delete;

  // False when the profile opened without a lock.
  bool Held() const { return fd_ >= 0; }

  // The sentence a start on a profile in use ends with.
  static std::string InUseSentence(const std::filesystem::path& dataDir);

 private:
  int fd_ = -1;
};

}  // namespace host
