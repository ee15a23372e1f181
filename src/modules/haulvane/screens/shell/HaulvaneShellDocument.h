#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace tirsane {
struct ShellDescription;
}

namespace modules::haulvane {

// The optional "haulvane/haulvane.shell.json" beside the executable that replaces the coded rail.
class HaulvaneShellDocument {
 public:
  // Null without a file (problem none) or when it cannot be read as a shell (problem the sentence to
  // show). Failures other than reading, markup and JSON ones propagate.
  static std::shared_ptr<const tirsane::ShellDescription> TryDescribe(std::optional<std::string>& problem);
  // The same for the document at `fullPath`.
  static std::shared_ptr<const tirsane::ShellDescription> TryDescribe(const std::filesystem::path& fullPath,
                                                                      std::optional<std::string>& problem);
};

}  // namespace modules::haulvane
