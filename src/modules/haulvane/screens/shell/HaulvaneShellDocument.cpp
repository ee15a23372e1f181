/*
 * Finds the shell document in the module's content and has it read into a description, reporting
 * through the null result and `problem`.
 */
#include "modules/haulvane/screens/shell/HaulvaneShellDocument.h"

#include "markup/shell/ShellFile.h"
#include "modules/haulvane/screens/HaulvaneContent.h"

namespace modules::haulvane {

std::shared_ptr<const tirsane::ShellDescription> HaulvaneShellDocument::TryDescribe(
    std::optional<std::string>& problem) {
  return TryDescribe(HaulvaneContent::PathOf("haulvane.shell.json"), problem);
}

std::shared_ptr<const tirsane::ShellDescription> HaulvaneShellDocument::TryDescribe(
    const std::filesystem::path& fullPath, std::optional<std::string>& problem) {
  // The name passed stays the same even when the caller gives another path.
  return markup::ShellFile::TryDescribe(fullPath, "haulvane.shell.json", problem);
}

}  // namespace modules::haulvane
