/*
 * Reads, replaces and sets aside whole files by path, and creates folders, with the descriptor
 * work left to file_steps. Reads pass FrameThreadReads::Check before they touch the file, then
 * differ in whether a failure throws or gives nullopt and whether a size limit holds. Both kinds
 * of write meet in one local function that settles the target, runs the folder check and then
 * replaces the file through a temporary. Two process-wide settings shape those writes, the scratch
 * folders and the one checked folder, each under its own mutex.
 */
#include "base/Files.h"
#include "base/FileSteps.h"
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

using file_steps::FileDescriptor;
using file_steps::InScratchFolder;
using file_steps::NotRegular;
using file_steps::ThrowIO;

[[noreturn]] void Refuse(const std::filesystem::path& path, int error) {
  throw FileRefusedException(path, error);
}

// Takes off one leading mark of three bytes; text without it, empty text included, stays as it is.
void StripByteOrderMark(std::string& text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
}

// The errno of the failing step, NotRegular, or 0 with `text` filled. A folder reads as the system
// says it ("is a directory").
int ReadInto(const std::filesystem::path& path, std::string& text) {
  int fd = -1;
  struct stat info {};
  if (int error = file_steps::OpenRegular(AT_FDCWD, path.c_str(), true, fd, info))
    return error == NotRegular && S_ISDIR(info.st_mode) ? EISDIR : error;
  FileDescriptor file(fd);
  // The size is only a hint: reading goes on to the file's end, so a file that reports 0 bytes is
  // still read whole.
  text.reserve(static_cast<std::size_t>(info.st_size));
  if (int error = file_steps::ReadUpTo(file.Get(), std::numeric_limits<std::uintmax_t>::max(), text))
    return error;
  StripByteOrderMark(text);
  return 0;
}

[[noreturn]] void ThrowRead(const std::filesystem::path& path, int error) {
  // NotRegular is no errno, so it needs its own sentence before the errno goes to ThrowIO.
  if (error == NotRegular)
    throw IOException("Could not read the file '" + path.string() + "': it is not a regular file.");
  ThrowIO("read", path, error);
}

std::string LimitText(std::uintmax_t limit) {
  // 2097152 gives "2 MB"; 1572864 is no whole number of megabytes and gives "1536 KB".
  return limit % (1024 * 1024) == 0 ? std::to_string(limit / (1024 * 1024)) + " MB"
                                    : std::to_string(limit / 1024) + " KB";
}

std::mutex gScratchMutex;
std::vector<std::string> gScratchFolders;

std::mutex gCheckMutex;
std::string gCheckedFolder;
// Shared, so that a check already running outlives being replaced or forgotten meanwhile.
std::shared_ptr<const std::function<void()>> gFolderCheck;

// Works on the name alone and resolves no links: in the working folder "/work", "a/../b" becomes
// "/work/b". A path that cannot be made absolute gives an empty name.
std::string AbsoluteName(const std::filesystem::path& path) {
  std::error_code unresolved;
  return std::filesystem::absolute(path, unresolved).lexically_normal().string();
}

bool Inside(const std::string& name, const std::string& folder) {
  // The slash keeps siblings apart: "/tmp/ab" starts with "/tmp/a" but is not inside it, while
  // "/tmp/a/b" is. The folder itself does not count as inside.
  return name.size() > folder.size() && name.starts_with(folder) && name[folder.size()] == '/';
}

}  // namespace

// Judged by its absolute, normal name.
bool file_steps::InScratchFolder(const std::filesystem::path& path) {
  std::lock_guard lock(gScratchMutex);
  if (gScratchFolders.empty()) return false;
  const std::string name = AbsoluteName(path);
  for (const std::string& folder : gScratchFolders)
    if (Inside(name, folder)) return true;
  return false;
}

namespace {

// Runs the folder check set for the folder `path` lies in, outside the lock (it may take its time).
void CheckFolderOf(const std::filesystem::path& path) {
  std::shared_ptr<const std::function<void()>> check;
  {
    std::lock_guard lock(gCheckMutex);
    // gFolderCheck is tested first because gCheckedFolder is empty when no check is set, and
    // Inside would find every absolute name in an empty folder name.
    if (!gFolderCheck || !Inside(AbsoluteName(path), gCheckedFolder)) return;
    check = gFolderCheck;
  }
  (*check)();
}

std::string ScratchName(const std::filesystem::path& folder) {
  // Normalizing keeps a trailing slash, and with it Inside would look for a second one: "/tmp/x/"
  // has to be stored as "/tmp/x".
  std::string name = AbsoluteName(folder);
  while (name.size() > 1 && name.back() == '/') name.pop_back();
  return name;
}

// Where a write the user aimed at `path` lands: the path itself, or the file a link there names (when
// links are followed). A folder, a FIFO or a device there is refused; it is asked without being opened.
std::filesystem::path UserTarget(const std::filesystem::path& path, Files::Link link) {
  struct stat info {};
  // Nothing there yet, or nothing that can be asked: the path stands, and the write itself reports
  // what fails.
  if (::lstat(path.c_str(), &info) != 0) return path;
  if (S_ISLNK(info.st_mode) && link == Files::Link::Refused)
    throw IOException("Could not write the file '" + path.string() + "': it is a symbolic link.");
  // Asked again through the link. When it leads nowhere, the write lands on the link's own name.
  if (S_ISLNK(info.st_mode) && ::stat(path.c_str(), &info) != 0) return path;
  if (!S_ISREG(info.st_mode))
    throw IOException("Could not write the file '" + path.string() + "': it is not a regular file.");
  std::error_code unresolved;
  if (!std::filesystem::is_symlink(path, unresolved)) return path;
  // The rename must hit the file the link names; done at the link's own path, it would replace the
  // link.
  std::filesystem::path named = std::filesystem::canonical(path, unresolved);
  return unresolved ? path : named;
}

Files::Written WriteThroughTemporary(const std::filesystem::path& asked, std::string_view text,
                                     Files::Access access, Files::Link link, bool flush) {
  // `link` counts only with Access::AsBefore; otherwise the asked name itself is the target. The
  // folder check and the scratch test below use the settled target, so a link from elsewhere into
  // the checked folder still runs the check. What the check throws ends the write before a
  // temporary is made.
  const std::filesystem::path path = access == Files::Access::AsBefore ? UserTarget(asked, link) : asked;
  CheckFolderOf(path);
  return file_steps::WriteThroughTemporary({.Folder = AT_FDCWD,
                                            .Name = path,
                                            .Shown = path,
                                            .OwnerOnly = access == Files::Access::OwnerOnly,
                                            .Flush = flush && !InScratchFolder(path)},
                                           text);
}

}  // namespace

Files::Written Files::WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text,
                                         Access access, Link link) {
  return WriteThroughTemporary(path, text, access, link, true);
}

void Files::SetFolderCheck(const std::filesystem::path& folder, std::function<void()> check) {
  // Refused here, since an empty function would only throw later, in the middle of some write.
  if (!check) throw ArgumentNullException("check");
  std::lock_guard lock(gCheckMutex);
  gCheckedFolder = ScratchName(folder);
  gFolderCheck = std::make_shared<const std::function<void()>>(std::move(check));
}

void Files::ForgetFolderCheck(const std::filesystem::path& folder) {
  std::lock_guard lock(gCheckMutex);
  // A late call for one folder must not drop the check set since for another.
  if (gCheckedFolder != ScratchName(folder)) return;
  gCheckedFolder.clear();
  gFolderCheck.reset();
}

void Files::AddScratchFolder(const std::filesystem::path& folder) {
  std::string name = ScratchName(folder);
  std::lock_guard lock(gScratchMutex);
  // Duplicates are kept and ForgetScratchFolder erases one entry, so a folder added twice stays
  // scratch until it is forgotten twice.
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
  // The leading dot, the dot before the digits, 32 digits and ".tmp": 38 bytes, which leaves 217
  // for the name.
  constexpr std::size_t added = 1 + 1 + 32 + 4;
  std::string name = path.filename().string();
  // A target's name near the limit still gets a temporary: its name is cut, never past a UTF-8
  // sequence's first byte.
  if (name.size() + added > nameMax) {
    // If a three-byte character starts at byte 216, name[217] is a continuation byte, so `keep`
    // steps back to 216 and the whole character goes.
    std::size_t keep = nameMax - added;
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
    name.resize(keep);
  }
  // Beside the target, so the rename stays within one file system; the fresh Guid keeps two
  // writers of one target apart. file_steps::IsTemporaryName knows leftovers by this shape.
  return path.parent_path() / ("." + name + "." + Guid::NewGuid().ToString("N") + ".tmp");
}

Files::Written Files::WriteAllTextReplacing(const std::filesystem::path& path, std::string_view text,
                                            Access access) {
  // Without the flush, readers still see the old or the new text whole, but a system crash soon
  // after may lose the new one.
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
  // A missing file and an unreadable one look the same to the caller; text read before a failure
  // is dropped.
  if (ReadInto(path, text) != 0) return std::nullopt;
  return text;
}

// With `error` 0 the sentence comes from `rule`, as in "it is larger than 2 MB". The base is
// initialized before the members, so the message is built before `rule` is moved from.
FileRefusedException::FileRefusedException(const std::filesystem::path& path, int error, std::string rule,
                                           std::optional<std::uintmax_t> overLimit)
    : IOException("Could not read '" + path.string() +
                  "': " + (error != 0 ? ErrorSentence::Reason(error) : "it " + rule) + "."),
      error_(error),
      rule_(std::move(rule)),
      overLimit_(overLimit) {}

std::optional<std::string> Files::ReadSmallFile(const std::filesystem::path& path, std::uintmax_t limit) {
  std::optional<std::string> text = ReadRegularFile(path, limit);
  // Taken off after the limit was applied, so the mark's three bytes count towards it.
  if (text) StripByteOrderMark(*text);
  return text;
}

std::optional<std::string> Files::ReadRegularFile(const std::filesystem::path& path, std::uintmax_t limit) {
  FrameThreadReads::Check("Files::ReadRegularFile", path);
  struct stat info {};
  const std::optional<int> fd = file_steps::OpenBounded(AT_FDCWD, path.c_str(), true, path, info);
  if (!fd) return std::nullopt;
  FileDescriptor file(*fd);
  const auto tooLarge = [&] {
    throw FileRefusedException(path, 0, "is larger than " + LimitText(limit), limit);
  };
  // Refuses by the reported size before reading, which also keeps the reserve below within the
  // limit.
  if (static_cast<std::uintmax_t>(info.st_size) > limit) tooLarge();
  std::string text;
  text.reserve(static_cast<std::size_t>(info.st_size));
  // One byte past the limit: a file that grows while read, or claims no size at all, is still held to it.
  if (int error = file_steps::ReadUpTo(file.Get(), limit + 1, text)) Refuse(path, error);
  // With a limit of 100, a file that grew to 150 is read to 101 bytes and refused; one of exactly
  // 100 passes.
  if (text.size() > limit) tooLarge();
  return text;
}

std::optional<Files::Head> Files::ReadHead(const std::filesystem::path& path, std::uintmax_t limit) {
  FrameThreadReads::Check("Files::ReadHead", path);
  // A longer file is cut to `limit` bytes here, where ReadRegularFile refuses it.
  return file_steps::ReadHead(AT_FDCWD, path.c_str(), true, path, limit);
}

std::optional<std::filesystem::path> Files::MoveAside(const std::filesystem::path& path, const DateTime& utc,
                                                      std::string_view what) {
  // 2026-12-17T09:30:00 becomes 20261217T093000Z.
  const std::string iso = utc.WithKind(DateTimeKind::Unspecified).ToIsoString();
  std::string stamp;
  // The first 19 characters end with the seconds, so a fraction after them is left out.
  for (std::size_t i = 0; i < iso.size() && i < 19; ++i)
    if (iso[i] != '-' && iso[i] != ':') stamp += iso[i];
  stamp += 'Z';
  std::filesystem::path aside = path;
  aside += ".unreadable-" + stamp;
  // When the plain name is taken, "-2" is tried, then "-3"; each try starts from `path` again,
  // since += appends.
  for (int n = 2; std::filesystem::exists(aside); ++n) {
    aside = path;
    aside += ".unreadable-" + stamp + "-" + std::to_string(n);
  }
  std::error_code error;
  std::filesystem::rename(path, aside, error);
  // The file is already gone, so there is nothing to keep and no error.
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
    // An existing folder is accepted with its bits unchanged. EEXIST also comes for a file of that
    // name, so the result is asked for once more after the loop.
    if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) fail(errno);
  }
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) fail(errno);
  if (!S_ISDIR(info.st_mode)) fail(ENOTDIR);
}

void Files::CreatePrivateFolder(const std::filesystem::path& path, std::string_view what) {
  CreateFolder(path, what);
  // CreateFolder leaves an existing folder's bits alone, so they are set here, on the last folder
  // only and not its parents.
  if (::chmod(path.c_str(), 0700) != 0)
    throw IOException("Could not make the " + std::string(what) + " '" + path.string() +
                      "' private: " + ErrorSentence::Reason(errno) + ".");
}

std::filesystem::path Files::ExecutableDirectory() {
  std::error_code error;
  // The link names the running program's file, so the answer does not depend on the working
  // folder, which serves only when the link cannot be read.
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::filesystem::current_path();
  return exe.parent_path();
}

}  // namespace base
