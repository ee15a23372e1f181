/*
 * Tests one fixed relative path under folder after folder, climbing by parent path, and returns
 * the first match.
 */
#include "modules/chat/screens/ChatSimHarness.h"

#include <system_error>

namespace modules::chat {

std::optional<ChatSimHarness::Location> ChatSimHarness::Find(const std::filesystem::path& baseDirectory) {
  std::filesystem::path directory = baseDirectory;
  for (int looked = 0; looked < 8 && !directory.empty(); ++looked) {
    for (const char* build : {"Release", "Debug"}) {
      const std::filesystem::path candidate =
          directory / "designer" / "tools" / "TirsaneSim" / "bin" / build / "net10.0" / "tirsanesim.dll";
      // The error code overload does not throw, so a folder that cannot be read counts as holding
      // no harness.
      std::error_code error;
      if (std::filesystem::is_regular_file(candidate, error))
        return Location{candidate.string(), directory.string()};
    }
    const std::filesystem::path parent = directory.parent_path();
    // A root is its own parent, so climbing further would test it again.
    if (parent == directory) break;
    directory = parent;
  }
  return std::nullopt;
}

}  // namespace modules::chat
