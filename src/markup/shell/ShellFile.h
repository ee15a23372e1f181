#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace tirsane {
struct ShellDescription;
}

namespace markup {

// An optional shell document on disk that replaces a module's coded rail.
class ShellFile {
 public:
  // Null without a file (problem none) or when it cannot be read as a shell (problem the sentence to
  // show, naming the file as `name`). A leading byte order mark is skipped. Failures other than
  // reading, markup and JSON ones propagate.
  static std::shared_ptr<const tirsane::ShellDescription> TryDescribe(const std::filesystem::path& fullPath,
                                                                      const std::string& name,
                                                                      std::optional<std::string>& problem);
};

}  // namespace markup
