#include "modules/chat/formats/LocalChatFile.h"

#include <string>
#include <system_error>

#include "base/Exceptions.h"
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

std::string LocalChatFile::ProblemOf(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (!error && size > MaxBytes) return "is larger than 64 MB, the most a chat file may hold";
  return "could not be read: it is damaged or not a chat file";
}

std::filesystem::path LocalChatFile::TemporaryPathFor(const std::filesystem::path& path) {
  return base::Files::TemporaryPathFor(path);
}

void LocalChatFile::WriteText(const std::filesystem::path& path, std::string_view text) {
  // Refused before anything is touched, so the file keeps what it held and stays readable.
  if (text.size() > MaxBytes)
    throw base::IOException("The chat file " + path.string() + " was not written: it would hold " +
                            std::to_string(text.size()) +
                            " bytes, more than the 64 MB a chat file may hold. What it held before is kept.");
  if (!path.parent_path().empty()) base::Files::CreateFolder(path.parent_path(), "chat folder");
  // Owner-only, as every file of the profile: a transcript is nobody else's to read.
  base::Files::WriteAllTextAtomic(path, text, base::Files::Access::OwnerOnly);
}

}  // namespace modules::chat
