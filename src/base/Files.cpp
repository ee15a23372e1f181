#include "base/Files.h"
#include "base/FrameThreadReads.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include "base/DateTime.h"
#include "base/ErrorSentence.h"
#include "base/Exceptions.h"
#include "base/Guid.h"

namespace base {

namespace {

[[noreturn]] void ThrowIO(std::string_view action, const std::filesystem::path& path, int error) {
  throw IOException("Could not " + std::string(action) + " the file '" + path.string() +
                    "': " + ErrorSentence::Reason(error) + ".");
}

[[noreturn]] void Refuse(const std::filesystem::path& path, int error) {
  throw FileRefusedException(path, error);
}

[[noreturn]] void Refuse(const std::filesystem::path& path, std::string rule) {
  throw FileRefusedException(path, 0, std::move(rule));
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int Get() const { return fd_; }
  // Closes now, so that a failing close (which can report a lost write) is seen; the errno or 0.
  int Close() {
    int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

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
void SyncDirectoryOf(const std::filesystem::path& path) {
  auto directory = path.parent_path();
  if (directory.empty()) directory = ".";
  int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// What OpenRegular gives for a path that is there but is no regular file.
constexpr int NotRegular = -1;

// Opens `path` for reading only when it is a regular file, links followed. It is asked first without
// being opened, so a device is never opened at all; then opened without blocking, so that a FIFO put in
// its place meanwhile cannot hold the open waiting for a writer; then asked again through the
// descriptor. 0 with `fd` and `info` filled, NotRegular (with `info`), or the errno of the failing step.
int OpenRegular(const std::filesystem::path& path, int& fd, struct stat& info) {
  fd = -1;
  if (::stat(path.c_str(), &info) != 0) return errno;
  if (!S_ISREG(info.st_mode)) return NotRegular;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return errno;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    const int error = S_ISREG(info.st_mode) ? errno : NotRegular;
    ::close(fd);
    fd = -1;
    return error;
  }
  return 0;
}

// Appends what the file holds until its end or until `text` holds `most` bytes. The errno, or 0.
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

void StripByteOrderMark(std::string& text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
}

// The errno of the failing step, NotRegular, or 0 with `text` filled. A folder reads as the system
// says it ("is a directory").
int ReadInto(const std::filesystem::path& path, std::string& text) {
  int fd = -1;
  struct stat info {};
  if (int error = OpenRegular(path, fd, info))
    return error == NotRegular && S_ISDIR(info.st_mode) ? EISDIR : error;
  FileDescriptor file(fd);
  text.reserve(static_cast<std::size_t>(info.st_size));
  if (int error = ReadUpTo(file.Get(), std::numeric_limits<std::uintmax_t>::max(), text)) return error;
  StripByteOrderMark(text);
  return 0;
}

[[noreturn]] void ThrowRead(const std::filesystem::path& path, int error) {
  if (error == NotRegular)
    throw IOException("Could not read the file '" + path.string() + "': it is not a regular file.");
  ThrowIO("read", path, error);
}

std::string LimitText(std::uintmax_t limit) {
  return limit % (1024 * 1024) == 0 ? std::to_string(limit / (1024 * 1024)) + " MB"
                                    : std::to_string(limit / 1024) + " KB";
}

// The bounded readers' one road: nullopt when there is no file, the descriptor of the regular file
// otherwise; anything else is refused naming the file.
std::optional<int> OpenBounded(const std::filesystem::path& path, struct stat& info) {
  int fd = -1;
  const int error = OpenRegular(path, fd, info);
  // ENOTDIR: a file where a folder of the path should be; there is no such file either.
  if (error == ENOENT || error == ENOTDIR) return std::nullopt;
  if (error == NotRegular) Refuse(path, std::string("is not a regular file"));
  if (error != 0) Refuse(path, error);
  return fd;
}

std::mutex gScratchMutex;
std::vector<std::string> gScratchFolders;

std::mutex gCheckMutex;
std::string gCheckedFolder;
std::shared_ptr<const std::function<void()>> gFolderCheck;

std::string AbsoluteName(const std::filesystem::path& path) {
  std::error_code unresolved;
  return std::filesystem::absolute(path, unresolved).lexically_normal().string();
}

bool Inside(const std::string& name, const std::string& folder) {
  return name.size() > folder.size() && name.starts_with(folder) && name[folder.size()] == '/';
}

// Whether `path` lies in a folder marked as scratch, judged by its absolute, normal name.
bool InScratchFolder(const std::filesystem::path& path) {
  std::lock_guard lock(gScratchMutex);
  if (gScratchFolders.empty()) return false;
  const std::string name = AbsoluteName(path);
  for (const std::string& folder : gScratchFolders)
    if (Inside(name, folder)) return true;
  return false;
}

// Runs the folder check set for the folder `path` lies in, outside the lock (it may take its time).
void CheckFolderOf(const std::filesystem::path& path) {
  std::shared_ptr<const std::function<void()>> check;
  {
    std::lock_guard lock(gCheckMutex);
    if (!gFolderCheck || !Inside(AbsoluteName(path), gCheckedFolder)) return;
    check = gFolderCheck;
  }
  (*check)();
}

std::string ScratchName(const std::filesystem::path& folder) {
  std::string name = AbsoluteName(folder);
  while (name.size() > 1 && name.back() == '/') name.pop_back();
  return name;
}

// Where a write the user aimed at `path` lands: the path itself, or the file a link there names (when
// links are followed). A folder, a FIFO or a device there is refused; it is asked without being opened.
std::filesystem::path UserTarget(const std::filesystem::path& path, Files::Link link) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return path;
  if (S_ISLNK(info.st_mode) && link == Files::Link::Refused)
    throw IOException("Could not write the file '" + path.string() + "': it is a symbolic link.");
  if (S_ISLNK(info.st_mode) && ::stat(path.c_str(), &info) != 0) return path;
  if (!S_ISREG(info.st_mode))
    throw IOException("Could not write the file '" + path.string() + "': it is not a regular file.");
  std::error_code unresolved;
  if (!std::filesystem::is_symlink(path, unresolved)) return path;
  std::filesystem::path named = std::filesystem::canonical(path, unresolved);
  return unresolved ? path : named;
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

Files::Written WriteThroughTemporary(const std::filesystem::path& asked, std::string_view text,
                                     Files::Access access, Files::Link link, bool flush) {
  const std::filesystem::path path = access == Files::Access::AsBefore ? UserTarget(asked, link) : asked;
  CheckFolderOf(path);
  flush = flush && !InScratchFolder(path);
  // A name of this write's own, created exclusively: writers of one target, in this process or another,
  // never share a temporary, so each rename moves one whole version into place.
  const std::filesystem::path temporary = Files::TemporaryPathFor(path);
  const bool ownerOnly = access == Files::Access::OwnerOnly;
  FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                             ownerOnly ? 0600 : 0666));
  if (file.Get() < 0) ThrowIO("write", path, errno);

  auto fail = [&](int error) {
    if (file.Get() >= 0) file.Close();
    ::unlink(temporary.c_str());
    ThrowIO("write", path, error);
  };

  // Before any byte is written, so a private file never sits readable by others, even as a temporary.
  Files::Written written;
  struct stat target {};
  if (ownerOnly) {
    if (::fchmod(file.Get(), 0600) != 0) fail(errno);
  } else if (::stat(path.c_str(), &target) == 0 && S_ISREG(target.st_mode)) {
    if (int error = KeepOwnerAndBits(file.Get(), path, target, written)) fail(error);
  }
  if (int error = WriteAll(file.Get(), text)) fail(error);
  // Flushed before the rename: a crash after it must find the new text, not an empty file, in place.
  if (flush && ::fsync(file.Get()) != 0) fail(errno);
  if (int error = file.Close()) fail(error);
  if (::rename(temporary.c_str(), path.c_str()) != 0) fail(errno);
  if (flush) SyncDirectoryOf(path);
  return written;
}

}  // namespace

Files::Written Files::WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text,
                                         Access access, Link link) {
  return WriteThroughTemporary(path, text, access, link, true);
}

void Files::SetFolderCheck(const std::filesystem::path& folder, std::function<void()> check) {
  if (!check) throw ArgumentNullException("check");
  std::lock_guard lock(gCheckMutex);
  gCheckedFolder = ScratchName(folder);
  gFolderCheck = std::make_shared<const std::function<void()>>(std::move(check));
}

void Files::ForgetFolderCheck(const std::filesystem::path& folder) {
  std::lock_guard lock(gCheckMutex);
  if (gCheckedFolder != ScratchName(folder)) return;
  gCheckedFolder.clear();
  gFolderCheck.reset();
}

void Files::AddScratchFolder(const std::filesystem::path& folder) {
  std::string name = ScratchName(folder);
  std::lock_guard lock(gScratchMutex);
  gScratchFolders.push_back(std::move(name));
}

void Files::ForgetScratchFolder(const std::filesystem::path& folder) {
  const std::string name = ScratchName(folder);
  std::lock_guard lock(gScratchMutex);
  if (auto found = std::find(gScratchFolders.begin(), gScratchFolders.end(), name);
      found != gScratchFolders.end())
    gScratchFolders.erase(found);
}

std::filesystem::path Files::TemporaryPathFor(const std::filesystem::path& path) {
  constexpr std::size_t nameMax = 255;  // NAME_MAX of the file systems we write to
  constexpr std::size_t added = 1 + 1 + 32 + 4;
  std::string name = path.filename().string();
  // A target's name near the limit still gets a temporary: its name is cut, never past a UTF-8
  // sequence's first byte.
  if (name.size() + added > nameMax) {
    std::size_t keep = nameMax - added;
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
    name.resize(keep);
  }
  return path.parent_path() / ("." + name + "." + Guid::NewGuid().ToString("N") + ".tmp");
}

Files::Written Files::WriteAllTextReplacing(const std::filesystem::path& path, std::string_view text,
                                            Access access) {
  return WriteThroughTemporary(path, text, access, Link::Followed, false);
}

std::string Files::ReadAllText(const std::filesystem::path& path) {
  FrameThreadReads::Check("Files::ReadAllText", path);
  std::string text;
  if (int error = ReadInto(path, text)) ThrowRead(path, error);
  return text;
}

std::optional<std::string> Files::TryReadAllText(const std::filesystem::path& path) {
  FrameThreadReads::Check("Files::TryReadAllText", path);
  std::string text;
  if (ReadInto(path, text) != 0) return std::nullopt;
  return text;
}

FileRefusedException::FileRefusedException(const std::filesystem::path& path, int error, std::string rule,
                                           std::optional<std::uintmax_t> overLimit)
    : IOException("Could not read '" + path.string() +
                  "': " + (error != 0 ? ErrorSentence::Reason(error) : "it " + rule) + "."),
      error_(error),
      rule_(std::move(rule)),
      overLimit_(overLimit) {}

std::optional<std::string> Files::ReadSmallFile(const std::filesystem::path& path, std::uintmax_t limit) {
  std::optional<std::string> text = ReadRegularFile(path, limit);
  if (text) StripByteOrderMark(*text);
  return text;
}

std::optional<std::string> Files::ReadRegularFile(const std::filesystem::path& path, std::uintmax_t limit) {
  FrameThreadReads::Check("Files::ReadRegularFile", path);
  struct stat info {};
  const std::optional<int> fd = OpenBounded(path, info);
  if (!fd) return std::nullopt;
  FileDescriptor file(*fd);
  const auto tooLarge = [&] {
    throw FileRefusedException(path, 0, "is larger than " + LimitText(limit), limit);
  };
  if (static_cast<std::uintmax_t>(info.st_size) > limit) tooLarge();
  std::string text;
  text.reserve(static_cast<std::size_t>(info.st_size));
  // One byte past the limit: a file that grows while read, or claims no size at all, is still held to it.
  if (int error = ReadUpTo(file.Get(), limit + 1, text)) Refuse(path, error);
  if (text.size() > limit) tooLarge();
  return text;
}

std::optional<Files::Head> Files::ReadHead(const std::filesystem::path& path, std::uintmax_t limit) {
  FrameThreadReads::Check("Files::ReadHead", path);
  struct stat info {};
  const std::optional<int> fd = OpenBounded(path, info);
  if (!fd) return std::nullopt;
  FileDescriptor file(*fd);
  Head head;
  head.Size = static_cast<std::uintmax_t>(info.st_size);
  head.Bytes.reserve(static_cast<std::size_t>(std::min(head.Size, limit)));
  if (int error = ReadUpTo(file.Get(), limit, head.Bytes)) Refuse(path, error);
  return head;
}

std::optional<std::filesystem::path> Files::MoveAside(const std::filesystem::path& path, const DateTime& utc,
                                                      std::string_view what) {
  // 2026-12-17T09:30:00 becomes 20261217T093000Z.
  const std::string iso = utc.WithKind(DateTimeKind::Unspecified).ToIsoString();
  std::string stamp;
  for (std::size_t i = 0; i < iso.size() && i < 19; ++i)
    if (iso[i] != '-' && iso[i] != ':') stamp += iso[i];
  stamp += 'Z';
  std::filesystem::path aside = path;
  aside += ".unreadable-" + stamp;
  for (int n = 2; std::filesystem::exists(aside); ++n) {
    aside = path;
    aside += ".unreadable-" + stamp + "-" + std::to_string(n);
  }
  std::error_code error;
  std::filesystem::rename(path, aside, error);
  if (error == std::errc::no_such_file_or_directory) return std::nullopt;
  if (error)
    throw IOException("Could not keep the unreadable " + std::string(what) + " '" + path.string() +
                      "': " + ErrorSentence::Reason(error) + ".");
  return aside;
}

void Files::CreateFolder(const std::filesystem::path& path, std::string_view what) {
  const auto fail = [&](int error) {
    throw IOException("Could not create the " + std::string(what) + " '" + path.string() +
                      "': " + ErrorSentence::Reason(error) + ".");
  };
  // Each missing folder from the top down, made owner-only as it is made rather than changed after.
  std::filesystem::path made;
  for (const std::filesystem::path& part : path) {
    made /= part;
    if (part.empty() || part == "/") continue;
    if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) fail(errno);
  }
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) fail(errno);
  if (!S_ISDIR(info.st_mode)) fail(ENOTDIR);
}

void Files::CreatePrivateFolder(const std::filesystem::path& path, std::string_view what) {
  CreateFolder(path, what);
  if (::chmod(path.c_str(), 0700) != 0)
    throw IOException("Could not make the " + std::string(what) + " '" + path.string() +
                      "' private: " + ErrorSentence::Reason(errno) + ".");
}

std::filesystem::path Files::ExecutableDirectory() {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::filesystem::current_path();
  return exe.parent_path();
}

}  // namespace base
