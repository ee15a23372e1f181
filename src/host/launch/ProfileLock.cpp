#include "host/launch/ProfileLock.h"

#include <cerrno>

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

}  // namespace

std::string ProfileLock::InUseSentence(const std::filesystem::path& dataDir) {
  return "The profile '" + dataDir.string() +
         "' is open in another window: use that window, or close it and start again. (To open a second "
         "window, give it a profile of its own with '--data-dir <dir>'.)";
}

ProfileLock::ProfileLock(const std::filesystem::path& dataDir) {
  try {
    base::Files::CreateFolder(dataDir, "profile folder");
  } catch (const base::IOException&) {
    // The start-up reads the profile next and says why it cannot.
    return;
  }
  const std::string what = "the profile '" + dataDir.string() + "'";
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
    if (refused.Made() || NoLocksHere(refused.Error())) return;
    throw base::IOException(LockFileRefused(dataDir, refused));
  }
}

}  // namespace host
