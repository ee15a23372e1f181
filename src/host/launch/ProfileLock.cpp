#include "host/launch/ProfileLock.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <system_error>
#include <vector>

#include "base/ErrorSentence.h"
#include "base/Exceptions.h"
#include "base/Files.h"
#include "host/launch/PathLock.h"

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

std::mutex gUnguardedMutex;
std::optional<std::string> gUnguarded;

std::string UnguardedSentence(const std::filesystem::path& dataDir, const std::vector<std::string>& why) {
  std::string reasons;
  for (const std::string& reason : why) reasons += (reasons.empty() ? "" : "; ") + reason;
  return "This window will not notice if the profile '" + dataDir.string() +
         "' is moved or replaced while it runs, and a second window could then open it: no folder for "
         "its path lock could be used (" +
         reasons + ").";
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

std::optional<std::vector<std::filesystem::path>> ProfileLock::pathLockFolders_;

struct ProfileLock::Placed {
  std::filesystem::path DataDir;
  dev_t Device = 0;
  ino_t Inode = 0;
  std::atomic<bool> SaidMoved = false;

  void CheckStillThere() {
    struct stat named {};
    if (::stat(DataDir.c_str(), &named) == 0 && named.st_dev == Device && named.st_ino == Inode) return;
    if (!SaidMoved.exchange(true)) Moved().Invoke(DataDir.string());
    throw base::IOException(MovedSentence(DataDir));
  }
};

ProfileLock::~ProfileLock() {
  if (placed_) base::Files::ForgetFolderCheck(dataDir_);
  if (unguarded_) {
    std::lock_guard lock(gUnguardedMutex);
    gUnguarded.reset();
  }
}

std::optional<std::string> ProfileLock::Unguarded() {
  std::lock_guard lock(gUnguardedMutex);
  return gUnguarded;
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
  PathLock::Taken paths = PathLock::Take(dataDir_, pathLockFolders_.value_or(PathLock::Folders()), what);
  if (paths.InUse) throw base::IOException(InUseSentence(dataDir));
  paths_ = std::move(paths.Locks);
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
  struct stat locked {};
  if (folder_ && ::stat(dataDir_.c_str(), &locked) == 0 && folder_->Names(dataDir_)) {
    placed_ = std::make_shared<Placed>();
    placed_->DataDir = dataDir_;
    placed_->Device = locked.st_dev;
    placed_->Inode = locked.st_ino;
    base::Files::SetFolderCheck(dataDir_, [placed = placed_] { placed->CheckStillThere(); });
  }
  if (paths_.empty() && Held()) {
    unguarded_ = true;
    std::lock_guard lock(gUnguardedMutex);
    gUnguarded = UnguardedSentence(dataDir, paths.Unusable);
  }
}

}  // namespace host
