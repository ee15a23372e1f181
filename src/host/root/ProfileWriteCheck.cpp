#include "host/root/ProfileWriteCheck.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "base/ErrorSentence.h"
#include "base/Files.h"

namespace host {
namespace {

// The errno of the first step that failed, 0 when a small file could be made and written.
int TryWrite(const std::filesystem::path& probe) {
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return errno;
  // As much as a small save writes: a full disk refuses it even where an empty file still fits.
  const char block[4096] = {};
  int error = 0;
  if (::write(fd, block, sizeof block) != static_cast<ssize_t>(sizeof block)) error = errno ? errno : ENOSPC;
  if (::close(fd) != 0 && error == 0) error = errno;
  ::unlink(probe.c_str());
  return error;
}

}  // namespace

std::optional<EnvironmentNotice> ProfileWriteCheck::Notice(const std::string& profile) {
  namespace fs = std::filesystem;
  if (profile.empty()) return std::nullopt;
  std::error_code missing;
  if (!fs::is_directory(profile, missing)) return std::nullopt;
  const int error = TryWrite(base::Files::TemporaryPathFor(fs::path(profile) / "write-check"));
  if (error == 0) return std::nullopt;
  const std::string reason = base::ErrorSentence::Reason(error);
  return EnvironmentNotice{"This profile can't be written",
                           "Nothing can be saved in '" + profile + "': " + reason +
                               ". What you change is not kept until it can be (on a full disk, once there is "
                               "room); what was saved shows as it was."};
}

}  // namespace host
