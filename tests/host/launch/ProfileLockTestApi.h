#pragma once

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "host/launch/ProfileLock.h"

namespace host {

// Puts path locks in the test's own folders while it lives, rather than in the user's.
class ProfileLockTestApi {
 public:
  explicit ProfileLockTestApi(std::vector<std::filesystem::path> folders)
      : before_(std::exchange(ProfileLock::pathLockFolders_, std::move(folders))) {}
  ~ProfileLockTestApi() { ProfileLock::pathLockFolders_ = std::move(before_); }
  ProfileLockTestApi(const ProfileLockTestApi&) = delete;
  ProfileLockTestApi& operator=(const ProfileLockTestApi&) = delete;

 private:
  std::optional<std::vector<std::filesystem::path>> before_;
};

}  // namespace host
