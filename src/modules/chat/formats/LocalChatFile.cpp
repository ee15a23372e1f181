#include "modules/chat/formats/LocalChatFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "base/Exceptions.h"
#include "base/Files.h"

namespace modules::chat {
namespace {

[[noreturn]] void ThrowIO(std::string_view action, const std::filesystem::path& path, int error) {
  throw base::IOException("Could not " + std::string(action) + " the chat file '" + path.string() +
                          "': " + std::system_category().message(error) + ".");
}

// The errno of a failed write, or 0.
int WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const auto written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

}  // namespace

std::optional<std::string> LocalChatFile::ReadText(const std::filesystem::path& path, bool& failed) {
  failed = false;
  // Only a regular file, opened without blocking (a pipe under a record's name would wait for ever),
  // and never more than MaxBytes of it.
  try {
    return base::Files::ReadSmallFile(path, MaxBytes);
  } catch (const base::IOException&) {
    failed = true;
    return std::nullopt;
  }
}

std::filesystem::path LocalChatFile::TemporaryPathFor(const std::filesystem::path& path) {
  return base::Files::TemporaryPathFor(path);
}

void LocalChatFile::WriteText(const std::filesystem::path& path, std::string_view text) {
  if (!path.parent_path().empty()) base::Files::CreateFolder(path.parent_path(), "chat folder");
  const std::filesystem::path temporary = TemporaryPathFor(path);
  // O_EXCL and O_NOFOLLOW: the fresh name is ours alone, and nothing planted there redirects the write.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) ThrowIO("write", path, errno);
  int error = WriteAll(fd, text);
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());  // a failure here leaves only a name no listing reads
    ThrowIO("write", path, error);
  }
}

}  // namespace modules::chat
