#include "host/launch/ProfileLock.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <system_error>

#include <fmt/format.h>

#include "base/ErrorSentence.h"
#include "base/Exceptions.h"
#include "base/Files.h"

namespace host {

namespace {

// A lock the file system cannot give: the profile opens unguarded, as it did before the lock.
bool NoLocksHere(int error) {
  return error == ENOLCK || error == EOPNOTSUPP || error == EINVAL || error == ENOSYS || error == EBADF;
}

// A lock file that is there but holds no lock: what it is and what the person can do.
std::string LockFileRefused(const std::filesystem::path& dataDir, const base::FileLockException& refused) {
  const std::string why = refused.Error() != 0
                              ? "could not be opened: " + base::ErrorSentence::Reason(refused.Error())
                              : "is not a regular file";
  return "The profile '" + dataDir.string() + "' cannot be locked: its lock file '" +
         (dataDir / ProfileLock::FileName).string() + "' " + why +
         ". Move that file out of the way, then start again.";
}

// The user's own folder of path locks: under XDG_RUNTIME_DIR, else in the temporary folder. None when
// what is there is not a folder of this user's closed to others: the folder's and the file's locks still
// guard the profile.
std::optional<std::filesystem::path> PathLockFolder() {
  namespace fs = std::filesystem;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code failed;
  const fs::path folder = runtime && *runtime == '/' ? fs::path(runtime) / "quarnix-admin"
                                                     : fs::temp_directory_path(failed) /
                                                           ("quarnix-admin-" + std::to_string(::getuid()));
  if (failed) return std::nullopt;
  ::mkdir(folder.c_str(), 0700);
  struct stat info {};
  if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid() ||
      (info.st_mode & 077) != 0)
    return std::nullopt;
  return folder;
}

// A name of the path's own (FNV-1a of its absolute, normal text): the path may be longer than a file
// name can be.
std::string PathLockName(const std::filesystem::path& absolute) {
  std::string text = absolute.string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  std::uint64_t hash = 14695981039346656037ull;
  for (const unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  return fmt::format("profile-{:016x}.lock", hash);
}

}  // namespace

std::string ProfileLock::MovedSentence(const std::filesystem::path& dataDir) {
  return "Nothing was saved: the profile folder '" + dataDir.string() +
         "' was moved or replaced while this window had it open, and this window does not write into "
         "another folder. Close it and start again to open the profile at that path.";
}

base::Event<std::string>& ProfileLock::Moved() {
  static base::Event<std::string> moved;
  return moved;
}

ProfileLock::~ProfileLock() {
  if (folder_) base::Files::ForgetFolderCheck(dataDir_);
}

void ProfileLock::CheckStillThere() {
  if (folder_->Names(dataDir_)) return;
  if (!saidMoved_.exchange(true)) Moved().Invoke(dataDir_.string());
  throw base::IOException(MovedSentence(dataDir_));
}

std::string ProfileLock::InUseSentence(const std::filesystem::path& dataDir) {
  return "The profile '" + dataDir.string() +
         "' is open in another window: use that window, or close it and start again. (To open a second "
         "window, give it a profile of its own with '--data-dir <dir>'.)";
}

ProfileLock::ProfileLock(const std::filesystem::path& dataDir) {
  std::error_code unresolved;
  dataDir_ = std::filesystem::absolute(dataDir, unresolved).lexically_normal();
  try {
    base::Files::CreateFolder(dataDir, "profile folder");
  } catch (const base::IOException&) {
    // The start-up reads the profile next and says why it cannot.
    return;
  }
  const std::string what = "the profile '" + dataDir.string() + "'";
  if (auto folder = PathLockFolder()) {
    try {
      path_ = base::FileLock::TryTake(*folder / PathLockName(dataDir_), what);
      if (!path_) throw base::IOException(InUseSentence(dataDir));
    } catch (const base::FileLockException&) {
      // Something of this user's own in the way: the folder's and the file's locks still guard.
    }
  }
  try {
    folder_ = base::FileLock::TryTake(dataDir, what, base::FileLock::Target::Folder);
    if (!folder_) throw base::IOException(InUseSentence(dataDir));
  } catch (const base::FileLockException& refused) {
    // The file's lock alone still keeps a second window out.
    if (!NoLocksHere(refused.Error())) throw;
  }
  try {
    file_ = base::FileLock::TryTake(dataDir / FileName, what);
    if (!file_) throw base::IOException(InUseSentence(dataDir));
  } catch (const base::FileLockException& refused) {
    // A lock file that could not be made (a read-only or full disk) leaves the folder's lock to guard
    // the profile. One that is there and cannot be held is no lock at all: refused, not passed over.
    if (!refused.Made() && !NoLocksHere(refused.Error()))
      throw base::IOException(LockFileRefused(dataDir, refused));
  }
  // Last, so that a take refused above leaves no check behind.
  if (folder_) base::Files::SetFolderCheck(dataDir_, [this] { CheckStillThere(); });
}

}  // namespace host
