#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "modules/administration/contracts/AdministrationEdition.h"

namespace tirsane {
struct ShellDescription;
}

namespace modules::administration {

// The optional document beside the executable that shapes the first rail of an install's edition.
class AdministrationShellDocument {
 public:
  static std::string FileName(AdministrationEdition edition);
  static std::filesystem::path PathOf(AdministrationEdition edition);
  // None when there is no file or it cannot be read as a shell: the built-in rail shows then.
  static std::shared_ptr<const tirsane::ShellDescription> TryDescribe(AdministrationEdition edition);
  // The same, for a document at `path`.
  static std::shared_ptr<const tirsane::ShellDescription> TryDescribe(const std::filesystem::path& path);
};

}  // namespace modules::administration
