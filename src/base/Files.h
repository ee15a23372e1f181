#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/Exceptions.h"

namespace base {

class DateTime;

// A file the bounded readers would not read: "Could not read '<path>': <why>.". Either the system
// refused (Error() is its errno) or the file broke the reader's own rule (Error() is 0 and Rule() says
// what the file is: "is not a regular file", "is larger than 4 MB"; OverLimit() is the limit it broke,
// when that was the rule).
class FileRefusedException : public IOException {
 public:
  FileRefusedException(const std::filesystem::path& path, int error, std::string rule = {},
                       std::optional<std::uintmax_t> overLimit = std::nullopt);
  int Error() const { return error_; }
  const std::string& Rule() const { return rule_; }
  std::optional<std::uintmax_t> OverLimit() const { return overLimit_; }
  QX_EXCEPTION_NAMES(FileRefusedException, "System.IO.IOException")

 private:
  int error_;
  std::string rule_;
  std::optional<std::uintmax_t> overLimit_;
};

// Whole-file text reads and writes. Failures are IOExceptions whose message names the file and says
// what went wrong.
class Files {
 public:
  // Who may read a file written anew.
  enum class Access : std::uint8_t {
    // An existing target keeps its permission bits; a new one gets the process's default. For files
    // written where the user chose (an export, a walk's pictures), not for the program's own.
    AsBefore,
    // Readable and writable by its owner only (0600), before the first byte lands: the program's own
    // files (a profile's settings, chats, caches), as other local users have no business reading them.
    OwnerOnly,
  };

  // The most a profile or connection file may hold; they hold a few kilobytes.
  static constexpr std::uintmax_t ProfileFileLimit = 4 * 1024 * 1024;

  // What a link at the target of a write where the user chose (AsBefore) means.
  enum class Link : std::uint8_t {
    // The file it names gets the text and the link stays.
    Followed,
    // Refused: "Could not write the file '<path>': it is a symbolic link." For a write that must land
    // where its path says (a folder shared with an agent), not wherever a link there leads.
    Refused,
  };

  // What a write that replaced a file where the user chose (AsBefore) could not keep of it.
  struct Written {
    // Empty, or the sentence a caller adds to its own: the replaced file belonged to another user or
    // group, which only a privileged process may give a file to, so the new one is the writer's.
    std::string Note;
  };

  // Writes `text` to a sibling temporary file of its own (TemporaryPathFor), flushes it to disk and
  // renames it over `path`, so a reader sees either the old file or the new one, never a part, however
  // many threads or processes write the same path at once (the last rename wins), and a full disk or a
  // kill midway leaves the old one whole. On failure the target is untouched and the temporary is
  // removed. A target where the user chose (AsBefore) is asked what it is first, without opening it:
  // anything but a regular file there (a folder, a FIFO, a device, or a link to one) is an IOException
  // "Could not write the file '<path>': it is not a regular file.", and a link to a file is dealt with
  // as `link` says. The replaced file's permission bits, owner and group are kept where the process may
  // set them (Written says what it could not); its other names (hard links) keep the old text.
  static Written WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text,
                                    Access access = Access::OwnerOnly, Link link = Link::Followed);
  // As WriteAllTextAtomic, but nothing is flushed to disk: a reader still sees the old file or the new
  // one, while a crash soon after may leave the old one or an empty one. For files made again at will
  // (pictures of screens), where the two flushes would cost more than the write.
  static Written WriteAllTextReplacing(const std::filesystem::path& path, std::string_view text,
                                       Access access = Access::AsBefore);

  // Marks a folder the process removes before it ends (the screen walk's copy of a profile): atomic
  // writes under it skip their flushes to disk, which only make a write outlast a crash, and cost a
  // few milliseconds each on a busy disk. A reader still sees the old file or the new one. Until
  // ForgetScratchFolder.
  static void AddScratchFolder(const std::filesystem::path& folder);
  static void ForgetScratchFolder(const std::filesystem::path& folder);

  // A check every write under `folder` passes first; it throws an IOException to refuse the write. The
  // profile's lock sets one, so that nothing is written into a folder put in the place of the one it
  // locked. One folder at a time, until ForgetFolderCheck.
  static void SetFolderCheck(const std::filesystem::path& folder, std::function<void()> check);
  static void ForgetFolderCheck(const std::filesystem::path& folder);

  // The temporary file a write of `path` goes through: ".<name>.<32 hexadecimal digits>.tmp" beside it,
  // a fresh name every time (a name near the length limit is cut to fit).
  static std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);

  // The file's bytes, without a leading UTF-8 byte order mark. Only a regular file is read, and it is
  // asked what it is before it is opened: "Could not read the file '<path>': it is not a regular file."
  // for a FIFO, a device or a socket, "...: is a directory." for a folder.
  static std::string ReadAllText(const std::filesystem::path& path);
  // As ReadAllText, but nullopt when the file cannot be read for any reason.
  static std::optional<std::string> TryReadAllText(const std::filesystem::path& path);

  // A small file of this program's own (a profile or connection file), without a byte order mark:
  // nullopt when there is none. Only a regular file is read, opened without blocking so that a FIFO or
  // a device put in its place cannot hang the reader, and only up to `limit` bytes; anything else is a
  // FileRefusedException whose sentence names the file.
  static std::optional<std::string> ReadSmallFile(const std::filesystem::path& path,
                                                  std::uintmax_t limit = ProfileFileLimit);
  // As ReadSmallFile, the bytes as they are (a byte order mark kept): for a file of the user's own, such
  // as one attached to a request. One over `limit` is refused unread (OverLimit() says so).
  static std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::uintmax_t limit);

  // The first bytes of a regular file and how large the whole is.
  struct Head {
    std::string Bytes;
    std::uintmax_t Size = 0;
  };
  // At most `limit` bytes from the start of a regular file of any size, read as ReadRegularFile reads:
  // nullopt when there is none, a FileRefusedException naming it when it is not a regular file or
  // cannot be read.
  static std::optional<Head> ReadHead(const std::filesystem::path& path, std::uintmax_t limit);

  // Moves a file that could not be read out of the way of the write about to replace it, so that what
  // it held is kept: to "<path>.unreadable-<yyyyMMddTHHmmssZ of utc>", with "-2", "-3", ... when that
  // name is taken. The new path; nullopt when the file is no longer there (another writer moved it
  // first). IOException naming `what` when it cannot be moved.
  static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                                        const DateTime& utc, std::string_view what);

  // Creates the folder and any missing parent, each owner-only (0700) as the program's own files are;
  // folders already there keep their bits. IOException "Could not create the <what> '<path>':
  // permission denied." when it cannot.
  static void CreateFolder(const std::filesystem::path& path, std::string_view what);
  // As CreateFolder, and a folder already there is made owner-only too: a profile made by an older
  // version, or by hand, is closed to other users from its next start.
  static void CreatePrivateFolder(const std::filesystem::path& path, std::string_view what);

  // The folder of the running executable (the application's base directory); the current folder
  // when the executable's path cannot be read.
  static std::filesystem::path ExecutableDirectory();
};

}  // namespace base
