#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace base {

// Whole-file text reads and writes. Failures are IOExceptions whose message names the file and says
// what went wrong.
class Files {
 public:
  // Writes `text` to the sibling "<path>.tmp", flushes it to disk and renames it over `path`, so a reader
  // sees either the old file or the new one, never a part. On failure the target is untouched and the
  // .tmp is removed. An existing target keeps its permission bits. Writes to one path from this process
  // take turns; writers in other processes are not coordinated.
  static void WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text);

  // The file's bytes, without a leading UTF-8 byte order mark.
  static std::string ReadAllText(const std::filesystem::path& path);
  // As ReadAllText, but nullopt when the file cannot be read for any reason.
  static std::optional<std::string> TryReadAllText(const std::filesystem::path& path);
};

}  // namespace base
