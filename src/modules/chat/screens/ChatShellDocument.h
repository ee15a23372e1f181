#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace tirsane {
struct ShellDescription;
}

namespace modules::chat {

// The optional "chat/chat.shell.json" beside the executable that replaces the chat rail.
class ChatShellDocument {
 public:
  static const std::filesystem::path& Path();
  // Null without a file (error null) or when it cannot be read as a shell (error the sentence to
  // write). Errors other than reading, markup and JSON ones propagate.
  static std::shared_ptr<const tirsane::ShellDescription> TryDescribe(std::optional<std::string>& error);
  // The same for the document at `fullPath`.
  static std::shared_ptr<const tirsane::ShellDescription> TryDescribe(const std::filesystem::path& fullPath,
                                                                      std::optional<std::string>& error);
};

}  // namespace modules::chat
