#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace base {

// The process environment and the user's home. Reads and writes here take one process-wide lock;
// libraries that call getenv themselves do not, so set variables at start-up, before other threads run.
class Environment {
 public:
  static constexpr std::string_view NewLine = "\n";

  // nullopt when the variable is not set, or when `name` is empty or contains '='.
  static std::optional<std::string> GetEnvironmentVariable(std::string_view name);
  // Sets the variable (an empty value included), or removes it when `value` is nullopt.
  // ArgumentException when `name` is empty or contains '=' or a NUL character.
  static void SetEnvironmentVariable(std::string_view name, const std::optional<std::string>& value);

  // $HOME when set and not empty, else the home directory of the user's password entry.
  // InvalidOperationException when neither gives one.
  static std::string UserProfileDirectory();
};

}  // namespace base
