#include "base/FileSteps.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "base/ErrorSentence.h"
#include "base/Exceptions.h"

namespace base::file_steps {

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

int FileDescriptor::Close() {
  int result = ::close(fd_);
  fd_ = -1;
  return result == 0 ? 0 : errno;
}

void ThrowIO(std::string_view action, const std::filesystem::path& path, int error) {
  throw IOException("Could not " + std::string(action) + " the file '" + path.string() +
                    "': " + ErrorSentence::Reason(error) + ".");
}

namespace {

int WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    auto written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// Makes the rename itself durable. Some file systems cannot sync a directory; the data is safe anyway.
void SyncFolder(int folder, const std::filesystem::path& name) {
  if (folder != AT_FDCWD) {
    ::fsync(folder);
    return;
  }
  auto directory = name.parent_path();
  if (directory.empty()) directory = ".";
  int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string UserName(uid_t uid) {
  struct passwd entry {};
  struct passwd* found = nullptr;
  char buffer[4096];
  if (::getpwuid_r(uid, &entry, buffer, sizeof buffer, &found) == 0 && found) return found->pw_name;
  return "user " + std::to_string(uid);
}

std::string GroupName(gid_t gid) {
  struct group entry {};
  struct group* found = nullptr;
  char buffer[4096];
  if (::getgrgid_r(gid, &entry, buffer, sizeof buffer, &found) == 0 && found) return found->gr_name;
  return "group " + std::to_string(gid);
}

// Gives the temporary the replaced file's owner and group, then its permission bits (a change of owner
// clears set-user-ID bits, so the bits come second). Only a privileged process may give a file to
// another user, or to a group it is not in: what could not be kept is said, not refused, as the text
// itself is written. The errno of a failing step, or 0.
int KeepOwnerAndBits(int fd, const std::filesystem::path& path, const struct stat& target,
                     Files::Written& written) {
  struct stat made {};
  if (::fstat(fd, &made) != 0) return errno;
  if ((made.st_uid != target.st_uid || made.st_gid != target.st_gid) &&
      ::fchown(fd, target.st_uid, target.st_gid) != 0) {
    if (errno != EPERM) return errno;
    // The group alone may still be kept (one of the writer's own groups).
    if (made.st_gid != target.st_gid && ::fchown(fd, static_cast<uid_t>(-1), target.st_gid) == 0)
      made.st_gid = target.st_gid;
    std::string lost;
    if (made.st_uid != target.st_uid) lost = "owner (" + UserName(target.st_uid) + ")";
    if (made.st_gid != target.st_gid)
      lost += (lost.empty() ? "" : " and ") + std::string("group (") + GroupName(target.st_gid) + ")";
    written.Note = "'" + path.string() + "' now belongs to you: its " + lost + " could not be kept.";
  }
  return ::fchmod(fd, target.st_mode & 07777) == 0 ? 0 : errno;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether `name` in `folder` still names the file open as `fd`.
bool StillNamed(int folder, const char* name, int fd) {
  struct stat named {
  }, open{};
  return ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &open) == 0 &&
         SameFile(named, open);
}

// A fresh temporary for `target`, created exclusively and locked. A sweep of leftovers removes only a
// temporary it could lock, so one it locked first (and removed) is made again under another name.
FileDescriptor CreateTemporary(const Replacement& replacement, std::filesystem::path& temporary) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    temporary = Files::TemporaryPathFor(replacement.Name);
    FileDescriptor file(::openat(replacement.Folder, temporary.c_str(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                 replacement.OwnerOnly ? 0600 : 0666));
    if (file.Get() < 0) ThrowIO("write", replacement.Shown, errno);
    while (::flock(file.Get(), LOCK_EX) != 0 && errno == EINTR) {
    }
    if (StillNamed(replacement.Folder, temporary.c_str(), file.Get())) return file;
  }
  ThrowIO("write", replacement.Shown, EAGAIN);
}

}  // namespace

int OpenRegular(int folder, const char* name, bool followLink, int& fd, struct stat& info) {
  fd = -1;
  if (::fstatat(folder, name, &info, followLink ? 0 : AT_SYMLINK_NOFOLLOW) != 0) return errno;
  if (!S_ISREG(info.st_mode)) return NotRegular;
  do {
    fd = ::openat(folder, name, O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW));
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return errno == ELOOP && !followLink ? NotRegular : errno;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    const int error = S_ISREG(info.st_mode) ? errno : NotRegular;
    ::close(fd);
    fd = -1;
    return error;
  }
  return 0;
}

std::optional<int> OpenBounded(int folder, const char* name, bool followLink,
                               const std::filesystem::path& shown, struct stat& info) {
  int fd = -1;
  const int error = OpenRegular(folder, name, followLink, fd, info);
  // ENOTDIR: a file where a folder of the path should be; there is no such file either.
  if (error == ENOENT || error == ENOTDIR) return std::nullopt;
  if (error == NotRegular && S_ISLNK(info.st_mode))
    throw FileRefusedException(shown, 0, "is a symbolic link");
  if (error == NotRegular) throw FileRefusedException(shown, 0, "is not a regular file");
  if (error != 0) throw FileRefusedException(shown, error);
  return fd;
}

int ReadUpTo(int fd, std::uintmax_t most, std::string& text) {
  char buffer[65536];
  while (text.size() < most) {
    const auto want = static_cast<std::size_t>(std::min<std::uintmax_t>(sizeof buffer, most - text.size()));
    auto count = ::read(fd, buffer, want);
    if (count < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (count == 0) break;
    text.append(buffer, static_cast<std::size_t>(count));
  }
  return 0;
}

std::optional<Files::Head> ReadHead(int folder, const char* name, bool followLink,
                                    const std::filesystem::path& shown, std::uintmax_t limit) {
  struct stat info {};
  const std::optional<int> fd = OpenBounded(folder, name, followLink, shown, info);
  if (!fd) return std::nullopt;
  FileDescriptor file(*fd);
  Files::Head head;
  head.Size = static_cast<std::uintmax_t>(info.st_size);
  head.Bytes.reserve(static_cast<std::size_t>(std::min(head.Size, limit)));
  if (int error = ReadUpTo(file.Get(), limit, head.Bytes)) throw FileRefusedException(shown, error);
  return head;
}

Files::Written WriteThroughTemporary(const Replacement& replacement, std::string_view text) {
  // A name of this write's own: writers of one target, in this process or another, never share a
  // temporary, so each rename moves one whole version into place.
  std::filesystem::path temporary;
  FileDescriptor file = CreateTemporary(replacement, temporary);
  // The lock goes with the open file: this second descriptor keeps it until the rename is done, after
  // the first is closed to see its errors.
  FileDescriptor held(::dup(file.Get()));

  auto fail = [&](int error) {
    if (file.Get() >= 0) file.Close();
    ::unlinkat(replacement.Folder, temporary.c_str(), 0);
    ThrowIO("write", replacement.Shown, error);
  };

  // Before any byte is written, so a private file never sits readable by others, even as a temporary.
  Files::Written written;
  struct stat target {};
  const int statFlags = replacement.Folder == AT_FDCWD ? 0 : AT_SYMLINK_NOFOLLOW;
  if (replacement.OwnerOnly) {
    if (::fchmod(file.Get(), 0600) != 0) fail(errno);
  } else if (::fstatat(replacement.Folder, replacement.Name.c_str(), &target, statFlags) == 0 &&
             S_ISREG(target.st_mode)) {
    if (int error = KeepOwnerAndBits(file.Get(), replacement.Shown, target, written)) fail(error);
  }
  if (int error = WriteAll(file.Get(), text)) fail(error);
  // Flushed before the rename: a crash after it must find the new text, not an empty file, in place.
  if (replacement.Flush && ::fsync(file.Get()) != 0) fail(errno);
  if (int error = file.Close()) fail(error);
  if (::renameat(replacement.Folder, temporary.c_str(), replacement.Folder, replacement.Name.c_str()) != 0)
    fail(errno);
  if (replacement.Flush) SyncFolder(replacement.Folder, replacement.Name);
  return written;
}

bool IsTemporaryName(std::string_view name) {
  constexpr std::size_t digits = 32;
  constexpr std::string_view suffix = ".tmp";
  // "." + at least one character of the target's name + "." + the digits + ".tmp".
  if (name.size() < 1 + 1 + 1 + digits + suffix.size() || name.front() != '.' || !name.ends_with(suffix))
    return false;
  const std::string_view id = name.substr(name.size() - suffix.size() - digits, digits);
  if (name[name.size() - suffix.size() - digits - 1] != '.') return false;
  return std::all_of(id.begin(), id.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool RemoveLeftover(int folder, const char* name) {
  FileDescriptor file(::openat(folder, name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
  struct stat info {};
  if (file.Get() < 0 || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  // A writer still at work holds its temporary locked.
  if (::flock(file.Get(), LOCK_EX | LOCK_NB) != 0) return false;
  return StillNamed(folder, name, file.Get()) && ::unlinkat(folder, name, 0) == 0;
}

}  // namespace base::file_steps
