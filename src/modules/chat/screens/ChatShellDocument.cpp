#include "modules/chat/screens/ChatShellDocument.h"

#include <system_error>

#include "base/Exceptions.h"
#include "base/Files.h"
#include "base/JsonException.h"
#include "markup/documents/MarkupException.h"
#include "markup/shell/ShellDescribe.h"
#include "markup/shell/ShellJson.h"
#include "tirsane/shell/ShellDescription.h"

namespace modules::chat {

const std::filesystem::path& ChatShellDocument::Path() {
  static const std::filesystem::path path = std::filesystem::path("chat") / "chat.shell.json";
  return path;
}

std::shared_ptr<const tirsane::ShellDescription> ChatShellDocument::TryDescribe(
    std::optional<std::string>& error) {
  return TryDescribe(base::Files::ExecutableDirectory() / Path(), error);
}

std::shared_ptr<const tirsane::ShellDescription> ChatShellDocument::TryDescribe(
    const std::filesystem::path& fullPath, std::optional<std::string>& error) {
  error.reset();
  std::error_code missing;
  if (!std::filesystem::exists(fullPath, missing)) return nullptr;
  auto refused = [&](const std::exception& e) {
    error = std::string("chat.shell.json did not load (") + e.what() + ") — the code shell stands.";
  };
  try {
    std::string text = base::Files::ReadAllText(fullPath);
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    auto document = markup::ShellJson::Deserialize(text);
    return std::make_shared<const tirsane::ShellDescription>(markup::ShellDescribe::From(document));
  } catch (const base::IOException& e) {
    refused(e);
  } catch (const markup::MarkupException& e) {
    refused(e);
  } catch (const base::JsonException& e) {
    refused(e);
  }
  return nullptr;
}

}  // namespace modules::chat
