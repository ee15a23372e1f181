#include "modules/chat/formats/LocalChatFile.h"

#include "base/Files.h"

namespace modules::chat {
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
  // Owner-only, as every file of the profile: a transcript is nobody else's to read.
  base::Files::WriteAllTextAtomic(path, text, base::Files::Access::OwnerOnly);
}

}  // namespace modules::chat
