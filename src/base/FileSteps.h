#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/Files.h"

// The steps base's file readers and writers share, on descriptors: a file is named by a folder's
// descriptor and a name in it, or by AT_FDCWD and a path. Not for use outside base.
namespace base::file_steps {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd = -1) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int Get() const { return fd_; }
  // Closes now, so that a failing close (which can report a lost write) is seen; the errno or 0.
  int Close();

 private:
  int fd_;
};

// What OpenRegular gives for a name that is there but is no regular file.
constexpr int NotRegular = -1;

// Opens `name` in `folder` for reading only when it is a regular file (a link there followed when
// `followLink`, else no regular file). It is asked first without being opened, so a device is never
// opened at all; then opened without blocking, so that a FIFO put in its place meanwhile cannot hold
// the open waiting for a writer; then asked again through the descriptor. 0 with `fd` and `info`
// filled, NotRegular (with `info`), or the errno of the failing step.
int OpenRegular(int folder, const char* name, bool followLink, int& fd, struct stat& info);

// The bounded readers' first step: nullopt when there is no such file, its descriptor (which the caller
// closes) when it is a regular file; anything else is a FileRefusedException naming `shown`.
std::optional<int> OpenBounded(int folder, const char* name, bool followLink,
                               const std::filesystem::path& shown, struct stat& info);

// Appends what the file holds until its end or until `text` holds `most` bytes. The errno, or 0.
int ReadUpTo(int fd, std::uintmax_t most, std::string& text);

// The bounded readers' one road: nullopt when there is no file, else at most `limit` bytes of it and
// its size. A file that is not regular or cannot be read is a FileRefusedException naming `shown`.
std::optional<Files::Head> ReadHead(int folder, const char* name, bool followLink,
                                    const std::filesystem::path& shown, std::uintmax_t limit);

[[noreturn]] void ThrowIO(std::string_view action, const std::filesystem::path& path, int error);

// Whether a write under `path` may skip its flushes (Files::AddScratchFolder).
bool InScratchFolder(const std::filesystem::path& path);

// How a write through a temporary replaces `name` in `folder`.
struct Replacement {
  int Folder = AT_FDCWD;
  std::filesystem::path Name;
  // The path the failure sentences name.
  std::filesystem::path Shown;
  bool OwnerOnly = false;
  bool Flush = true;
};

// Writes `text` to a temporary of its own beside the target (Files::TemporaryPathFor), created
// exclusively and locked while it is written, so that a sweep of leftovers passes it by; then renames
// it over the target in the same folder. The replaced file's bits, owner and group are kept unless
// OwnerOnly. On failure the temporary is removed and an IOException names Shown.
Files::Written WriteThroughTemporary(const Replacement& replacement, std::string_view text);

// Whether `name` is one of those temporaries: ".<name>.<32 lower-case hexadecimal digits>.tmp".
bool IsTemporaryName(std::string_view name);

// Removes the temporary `name` in `folder` when no writer holds it any more (its writer was killed);
// true when it did.
bool RemoveLeftover(int folder, const char* name);

}  // namespace base::file_steps
