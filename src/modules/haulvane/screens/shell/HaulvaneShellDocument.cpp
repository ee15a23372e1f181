#include "modules/haulvane/screens/shell/HaulvaneShellDocument.h"

#include <system_error>

#include "base/Exceptions.h"
#include "base/Files.h"
#include "base/JsonException.h"
#include "markup/documents/MarkupException.h"
#include "markup/shell/ShellDescribe.h"
#include "markup/shell/ShellJson.h"
#include "modules/haulvane/screens/HaulvaneContent.h"
#include "tirsane/shell/ShellDescription.h"

namespace modules::haulvane {

std::shared_ptr<const tirsane::ShellDescription> HaulvaneShellDocument::TryDescribe(
    std::optional<std::string>& problem) {
  return TryDescribe(HaulvaneContent::PathOf("haulvane.shell.json"), problem);
}

std::shared_ptr<const tirsane::ShellDescription> HaulvaneShellDocument::TryDescribe(
    const std::filesystem::path& fullPath, std::optional<std::string>& problem) {
  problem.reset();
  std::error_code missing;
  if (!std::filesystem::exists(fullPath, missing)) return nullptr;
  auto refused = [&](const std::exception& e) {
    problem =
        std::string("haulvane.shell.json did not load (") + e.what() + ") \u2014 the code shell stands.";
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

}  // namespace modules::haulvane
