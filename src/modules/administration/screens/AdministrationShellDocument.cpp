#include "modules/administration/screens/AdministrationShellDocument.h"

#include <exception>
#include <system_error>

#include "base/Files.h"
#include "markup/shell/ShellDescribe.h"
#include "markup/shell/ShellJson.h"
#include "tirsane/shell/ShellDescription.h"

namespace modules::administration {

std::string AdministrationShellDocument::FileName(AdministrationEdition edition) {
  return edition == AdministrationEdition::Factory ? "administration.factory.shell.json"
                                                   : "administration.shell.json";
}

std::filesystem::path AdministrationShellDocument::PathOf(AdministrationEdition edition) {
  return base::Files::ExecutableDirectory() / "administration" / FileName(edition);
}

std::shared_ptr<const tirsane::ShellDescription> AdministrationShellDocument::TryDescribe(
    AdministrationEdition edition) {
  return TryDescribe(PathOf(edition));
}

std::shared_ptr<const tirsane::ShellDescription> AdministrationShellDocument::TryDescribe(
    const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return nullptr;
  // The document only shapes the first rail: whatever keeps it from being read (denied access, a
  // torn file, text that is not a shell) leaves the built-in rail, and the module opens all the same.
  try {
    auto text = base::Files::TryReadAllText(path);
    if (!text) return nullptr;
    auto document = markup::ShellJson::Deserialize(*text);
    return std::make_shared<const tirsane::ShellDescription>(markup::ShellDescribe::From(document));
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace modules::administration
