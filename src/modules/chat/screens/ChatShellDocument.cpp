/*
 * Locates the optional shell document and leaves reading it to markup::ShellFile; the overload
 * without a path only resolves one and forwards, so both report errors alike.
 */
#include "modules/chat/screens/ChatShellDocument.h"

#include "base/Files.h"
#include "markup/shell/ShellFile.h"

namespace modules::chat {

const std::filesystem::path& ChatShellDocument::Path() {
  static const std::filesystem::path path = std::filesystem::path("chat") / "chat.shell.json";
  return path;
}

std::shared_ptr<const tirsane::ShellDescription> ChatShellDocument::TryDescribe(
    std::optional<std::string>& error) {
  // Resolved from the executable's directory, so the working directory has no effect.
  return TryDescribe(base::Files::ExecutableDirectory() / Path(), error);
}

std::shared_ptr<const tirsane::ShellDescription> ChatShellDocument::TryDescribe(
    const std::filesystem::path& fullPath, std::optional<std::string>& error) {
  return markup::ShellFile::TryDescribe(fullPath, "chat.shell.json", error);
}

}  // namespace modules::chat
