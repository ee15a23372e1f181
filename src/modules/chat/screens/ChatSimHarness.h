#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace modules::chat {

// Where the visual-test harness ("tirsanesim.dll") stands, looked for from the program's folder upwards.
class ChatSimHarness {
 public:
  struct Location {
    std::string Path;       // the harness file
    std::string Directory;  // the folder the walk found it in (the one holding "designer")
  };

  // The base folder and up to seven of its ancestors (stopping at the root); in each, the Release build
  // of the harness under "designer/tools/TirsaneSim/bin", then the Debug one. None when no file exists.
  static std::optional<Location> Find(const std::filesystem::path& baseDirectory);
};

}  // namespace modules::chat
