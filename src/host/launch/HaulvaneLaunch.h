#pragma once

#include <span>
#include <string>
#include <string_view>

#include "host/launch/HaulvaneAppOptions.h"

namespace host {

// Checks the command line before anything touches the profile.
class HaulvaneLaunch {
 public:
  // The options of a command line this launch accepts; otherwise an ArgumentException naming "args"
  // whose sentence says what to type instead. The first problem met wins, "--db" before all others.
  static HaulvaneAppOptions Parse(std::span<const std::string> args, std::string_view profileDirectory);
  // Some argument is exactly "--connect".
  static bool Connect(std::span<const std::string> args);
};

}  // namespace host
