#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/FileLock.h"

namespace host {

// Locks on the place a profile lies at rather than on its folder: a folder moved away under a running
// window and a copy put in its place is still the same place. The place is the file system and the path
// within it, so a link or a bind mount that leads there names it too. The locks go in folders of this
// user's own that no one else may change (owned by the user, 0700, no link); one lock in each that can
// be used, so that two starts that see different runtime or temporary folders still meet in one.
class PathLock {
 public:
  // Where path locks go, in order: "quarnix-admin" in XDG_RUNTIME_DIR and in /run/user/<uid>, and
  // "quarnix-admin-<uid>" in the temporary folder and in /tmp; each once.
  static std::vector<std::filesystem::path> Folders();

  struct Taken {
    std::vector<base::FileLock> Locks;
    // Another window holds the place in one of the folders.
    bool InUse = false;
    // Each folder that could not be used, with why: "'<folder>' is a symbolic link".
    std::vector<std::string> Unusable;
  };
  // Takes the lock of `dataDir`'s place (an existing folder) in each usable folder of `folders`; stops
  // at the first held by another.
  static Taken Take(const std::filesystem::path& dataDir, const std::vector<std::filesystem::path>& folders,
                    std::string_view what);

  // The lock file's name for the place `dataDir` lies at.
  static std::string Name(const std::filesystem::path& dataDir);
};

}  // namespace host
