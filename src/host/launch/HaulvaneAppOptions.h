#pragma once

#include <span>
#include <string>
#include <string_view>

namespace host {

// Where the profile lives and whether this launch may reach an install.
struct HaulvaneAppOptions {
  // The profile folder every profile file lives in.
  std::string DataDir;
  // "--allow-remote" was given.
  bool AllowRemote = false;
  // The folder came from "--data-dir".
  bool Isolated = false;

  // False only for an isolated profile launched without "--allow-remote".
  bool ReachesRemote() const { return !Isolated || AllowRemote; }

  bool operator==(const HaulvaneAppOptions&) const = default;
  std::string ToString() const;

  // Reads the options without checking them; HaulvaneLaunch::Parse checks first.
  static HaulvaneAppOptions FromCommandLine(std::span<const std::string> args,
                                            std::string_view profileDirectory);
  // The user's profile folder / ".tirsane" / profileDirectory.
  static std::string DefaultDataDirFor(std::string_view profileDirectory);
};

}  // namespace host
