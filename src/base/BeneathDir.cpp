#include "base/BeneathDir.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <utility>

#include "base/ErrorSentence.h"
#include "base/Exceptions.h"
#include "base/FileSteps.h"
#include "base/FrameThreadReads.h"

namespace base {

std::atomic<bool> BeneathDir::walkOnly_ = false;

namespace {

using file_steps::FileDescriptor;

// Whether openat2 answered on this kernel: unknown until first asked.
enum class KernelRoad : int { Unknown, Present, Missing };
std::atomic<KernelRoad> gKernelRoad = KernelRoad::Unknown;

// A folder deeper than this is not swept; nothing the program writes lies so deep.
constexpr int SweepDepth = 64;

bool IsFolderItself(const std::filesystem::path& relative) {
  return relative.empty() || relative == ".";
}

void CheckRelative(const std::filesystem::path& relative) {
  if (IsFolderItself(relative)) return;
  if (relative.is_absolute()) throw ArgumentException("The path must be relative to the folder.", "relative");
  for (const std::filesystem::path& step : relative)
    if (step.empty() || step == "." || step == "..")
      throw ArgumentException("The path must be in normal form, below the folder.", "relative");
}

// openat2 from `folder`, links refused, nothing above `folder` reached. -1 with errno set; ENOSYS when
// the kernel has no openat2 (then the walk is taken from now on).
int OpenWithKernel(int folder, const std::filesystem::path& relative, int flags) {
  struct open_how how {};
  how.flags = static_cast<std::uint64_t>(flags);
  how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
  for (;;) {
    const long fd = ::syscall(SYS_openat2, folder, relative.c_str(), &how, sizeof how);
    if (fd >= 0) return static_cast<int>(fd);
    // EAGAIN: the kernel saw a rename race it could not rule out; asked again it decides afresh.
    if (errno != EINTR && errno != EAGAIN) return -1;
  }
}

// One step of the walk: `name` in `folder`, a folder and no link. -1 with errno set (ELOOP for a link,
// ENOTDIR for anything else that is no folder).
int OpenStep(int folder, const std::filesystem::path& name, bool create) {
  if (create && ::mkdirat(folder, name.c_str(), 0777) != 0 && errno != EEXIST) return -1;
  // O_PATH opens a link itself rather than failing, so that what it is can be told apart.
  FileDescriptor step(::openat(folder, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
  if (step.Get() < 0) return -1;
  struct stat info {};
  if (::fstat(step.Get(), &info) != 0) return -1;
  if (!S_ISDIR(info.st_mode)) {
    errno = S_ISLNK(info.st_mode) ? ELOOP : ENOTDIR;
    return -1;
  }
  return ::dup(step.Get());
}

// The entries of the folder open as `folder`, each with whether it is a folder itself (links not
// followed).
template <typename Visit>
void EachEntry(int folder, Visit&& visit) {
  const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  std::unique_ptr<DIR, int (*)(DIR*)> directory(::fdopendir(fd), ::closedir);
  if (!directory) {
    ::close(fd);
    return;
  }
  while (const dirent* entry = ::readdir(directory.get())) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    bool isFolder = entry->d_type == DT_DIR;
    if (entry->d_type == DT_UNKNOWN) {
      struct stat info {};
      isFolder = ::fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode);
    }
    visit(entry->d_name, isFolder);
  }
}

std::size_t Sweep(int folder, int depth) {
  std::size_t removed = 0;
  EachEntry(folder, [&](const char* name, bool isFolder) {
    if (!isFolder) {
      if (file_steps::IsTemporaryName(name) && file_steps::RemoveLeftover(folder, name)) ++removed;
      return;
    }
    if (depth >= SweepDepth) return;
    FileDescriptor below(::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (below.Get() >= 0) removed += Sweep(below.Get(), depth + 1);
  });
  return removed;
}

}  // namespace

BeneathDir::BeneathDir(const std::filesystem::path& root)
    : root_(root), folder_(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (folder_ < 0)
    throw IOException("Could not open the folder '" + root.string() + "': " + ErrorSentence::Reason(errno) +
                      ".");
}

BeneathDir::~BeneathDir() {
  if (folder_ >= 0) ::close(folder_);
}

BeneathDir::BeneathDir(BeneathDir&& other) noexcept
    : root_(std::move(other.root_)), folder_(std::exchange(other.folder_, -1)) {}

std::pair<dev_t, ino_t> BeneathDir::Identity() const {
  struct stat info {};
  ::fstat(folder_, &info);
  return {info.st_dev, info.st_ino};
}

int BeneathDir::OpenFolder(const std::filesystem::path& relative, bool create, int& error) const {
  CheckRelative(relative);
  constexpr int listing = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
  if (IsFolderItself(relative)) {
    const int fd = ::openat(folder_, ".", listing);
    error = errno;
    return fd;
  }
  if (!walkOnly_ && gKernelRoad != KernelRoad::Missing) {
    const int opened = OpenWithKernel(folder_, relative, listing);
    if (opened >= 0) return opened;
    error = errno;
    if (error == ENOSYS) {
      gKernelRoad = KernelRoad::Missing;
    } else if (error != ENOENT || !create) {
      return -1;
    }
  }
  // The walk: each step from the descriptor of the one before, so a step swapped for a link between two
  // of them is refused, not followed.
  FileDescriptor at(::dup(folder_));
  for (const std::filesystem::path& step : relative) {
    FileDescriptor next(OpenStep(at.Get(), step, create));
    if (next.Get() < 0) {
      error = errno;
      return -1;
    }
    at = std::move(next);
  }
  const int opened = ::openat(at.Get(), ".", listing);
  error = errno;
  return opened;
}

void BeneathDir::Refuse(std::string_view action, const std::filesystem::path& relative, int error) const {
  const std::filesystem::path shown = root_ / relative;
  // EXDEV: the kernel saw the path leave the folder, which only a link can make it do.
  const bool link = error == ELOOP || error == EXDEV;
  throw IOException("Could not " + std::string(action) + " '" + shown.string() + "': " +
                    (link ? "a symbolic link is on its way, and links are not followed here"
                          : ErrorSentence::Reason(error)) +
                    ".");
}

std::optional<Files::Head> BeneathDir::ReadHead(const std::filesystem::path& relative,
                                                std::uintmax_t limit) const {
  const std::filesystem::path shown = root_ / relative;
  FrameThreadReads::Check("BeneathDir::ReadHead", shown);
  if (IsFolderItself(relative)) throw FileRefusedException(shown, 0, "is not a regular file");
  int error = 0;
  const FileDescriptor folder(OpenFolder(relative.parent_path(), false, error));
  if (folder.Get() < 0) {
    if (error == ENOENT || error == ENOTDIR) return std::nullopt;
    Refuse("read the file", relative, error);
  }
  return file_steps::ReadHead(folder.Get(), relative.filename().c_str(), false, shown, limit);
}

std::optional<std::vector<BeneathDir::Entry>> BeneathDir::List(const std::filesystem::path& relative) const {
  FrameThreadReads::Check("BeneathDir::List", root_ / relative);
  int error = 0;
  const FileDescriptor folder(OpenFolder(relative, false, error));
  if (folder.Get() < 0) {
    if (error == ENOENT || error == ENOTDIR) return std::nullopt;
    Refuse("list the folder", relative, error);
  }
  std::vector<Entry> entries;
  EachEntry(folder.Get(), [&](const char* name, bool isFolder) {
    if (!isFolder && file_steps::IsTemporaryName(name)) return;
    entries.push_back({name, isFolder});
  });
  return entries;
}

Files::Written BeneathDir::WriteAllTextAtomic(const std::filesystem::path& relative,
                                              std::string_view text) const {
  const std::filesystem::path shown = root_ / relative;
  const auto refuse = [&](std::string_view why) {
    throw IOException("Could not write the file '" + shown.string() + "': " + std::string(why) + ".");
  };
  if (IsFolderItself(relative)) refuse("it is not a regular file");
  int error = 0;
  const FileDescriptor folder(OpenFolder(relative.parent_path(), true, error));
  if (folder.Get() < 0) Refuse("write the file", relative, error);
  // A write killed here before left its temporary: this folder is where it would be.
  EachEntry(folder.Get(), [&](const char* name, bool isFolder) {
    if (!isFolder && file_steps::IsTemporaryName(name)) file_steps::RemoveLeftover(folder.Get(), name);
  });
  const std::filesystem::path name = relative.filename();
  struct stat info {};
  if (::fstatat(folder.Get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
    if (S_ISLNK(info.st_mode)) refuse("it is a symbolic link");
    if (!S_ISREG(info.st_mode)) refuse("it is not a regular file");
  }
  return file_steps::WriteThroughTemporary({.Folder = folder.Get(),
                                            .Name = name,
                                            .Shown = shown,
                                            .OwnerOnly = false,
                                            .Flush = !file_steps::InScratchFolder(shown)},
                                           text);
}

std::size_t BeneathDir::RemoveLeftovers() const {
  return Sweep(folder_, 0);
}

}  // namespace base
