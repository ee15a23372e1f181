/*
 * Builds the launch options from the command line, falling back to a folder under the user's
 * profile when none is given.
 */
#include "host/launch/HaulvaneAppOptions.h"

#include <filesystem>
#include <optional>

#include "base/Environment.h"

namespace host {

HaulvaneAppOptions HaulvaneAppOptions::FromCommandLine(std::span<const std::string> args,
                                                       std::string_view profileDirectory) {
  std::optional<std::string> dataDir;
  bool allowRemote = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // A repeated "--data-dir" lets the last one win, and one with nothing after it is ignored. The
    // value is taken even if it looks like a flag, which is why Parse must run first.
    if (args[i] == "--data-dir" && i + 1 < args.size()) {
      // Kept exactly as typed: a relative folder stays relative to where the app was started.
      dataDir = args[++i];
    } else if (args[i] == "--allow-remote") {
      allowRemote = true;
    }
  }
  HaulvaneAppOptions options;
  options.DataDir = dataDir ? *dataDir : DefaultDataDirFor(profileDirectory);
  options.AllowRemote = allowRemote;
  // Giving the option is what isolates, even when the folder typed is the default one.
  options.Isolated = dataDir.has_value();
  return options;
}

std::string HaulvaneAppOptions::DefaultDataDirFor(std::string_view profileDirectory) {
  return (std::filesystem::path(base::Environment::UserProfileDirectory()) / ".tirsane" / profileDirectory)
      .string();
}

}  // namespace host
