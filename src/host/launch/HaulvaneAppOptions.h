#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/wire/Record.h"

namespace host {

// Where the profile lives and whether this launch may reach an install.
struct HaulvaneAppOptions {
  QX_WIRE_RECORD(HaulvaneAppOptions);
  // The profile folder every profile file lives in.
  QX_MEMBER(std::string, DataDir);
  // "--allow-remote" was given.
  QX_MEMBER(bool, AllowRemote) = false;
  // The folder came from "--data-dir".
  QX_MEMBER(bool, Isolated) = false;
  QX_COMPUTED(ReachesRemote);

  // False only for an isolated profile launched without "--allow-remote".
  bool ReachesRemote() const { return !Isolated || AllowRemote; }

  // Reads the options without checking them; HaulvaneLaunch::Parse checks first.
  static HaulvaneAppOptions FromCommandLine(std::span<const std::string> args,
                                            std::string_view profileDirectory);
  // The user's profile folder / ".tirsane" / profileDirectory.
  static std::string DefaultDataDirFor(std::string_view profileDirectory);
};

}  // namespace host

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(host::HaulvaneAppOptions);
