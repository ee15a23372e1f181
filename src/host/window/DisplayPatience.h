#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace host {

// How long the window's start-up waits for its display, as QUARNIX_DISPLAY_PATIENCE names it in seconds
// ("15", "0.5"). A value that is not a plain decimal number of seconds above zero and at most a day
// keeps the default, and one under a tenth of a second is raised to it; either way the reading carries
// the sentence that says so.
struct DisplayPatience {
  static constexpr std::chrono::milliseconds kDefault{15000};
  static constexpr std::chrono::milliseconds kLeast{100};

  std::chrono::milliseconds Patience = kDefault;
  // Empty when the value was taken as it is, or none was set.
  std::string Complaint;

  // `set` is the variable's value, nullopt when it is not set.
  static DisplayPatience Read(std::optional<std::string_view> set);
  // The variable of this process.
  static DisplayPatience FromEnvironment();
};

}  // namespace host
