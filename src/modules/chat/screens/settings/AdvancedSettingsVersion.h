#pragma once

#include <array>
#include <optional>
#include <string>

namespace modules::chat {

// The version line of the Advanced category and of the diagnostics report.
class AdvancedSettingsVersion {
 public:
  // The versions the chat module and the toolkit are released under (the product's version).
  static constexpr const char* ChatVersion = "0.1.0";
  static constexpr const char* ToolkitVersion = "0.1.0";

  // "Tirsane Chat <v> · Tirsane.Library <v> · <runtime>", worked out once.
  static const std::string& VersionLine();
  // The text up to the first "+"; without a text, major.minor.build of the number; without either "?".
  static std::string ComponentVersion(const std::optional<std::string>& text,
                                      const std::optional<std::array<int, 3>>& number);
  // The C++ runtime this build runs on, with its major and minor version.
  static std::string RuntimeTag();
};

}  // namespace modules::chat
