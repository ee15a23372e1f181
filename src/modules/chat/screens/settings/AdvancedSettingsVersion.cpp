/*
 * Composes the version line out of two fixed version constants and a runtime tag taken from
 * compiler macros. The text is built on the first call of VersionLine, and later calls return a
 * reference to that same string.
 */
#include "modules/chat/screens/settings/AdvancedSettingsVersion.h"

namespace modules::chat {

const std::string& AdvancedSettingsVersion::VersionLine() {
  static const std::string Line = "Tirsane Chat " + ComponentVersion(std::string(ChatVersion), std::nullopt) +
                                  " \u00B7 Tirsane.Library " +
                                  ComponentVersion(std::string(ToolkitVersion), std::nullopt) + " \u00B7 " +
                                  RuntimeTag();
  return Line;
}

std::string AdvancedSettingsVersion::ComponentVersion(const std::optional<std::string>& text,
                                                      const std::optional<std::array<int, 3>>& number) {
  // Without a "+" the search gives npos and the whole text stays: "1.2.0+abc" becomes "1.2.0".
  if (text) return text->substr(0, text->find('+'));
  if (number)
    return std::to_string((*number)[0]) + "." + std::to_string((*number)[1]) + "." +
           std::to_string((*number)[2]);
  return "?";
}

std::string AdvancedSettingsVersion::RuntimeTag() {
#if defined(__GLIBCXX__) && defined(__GNUC__)
  return "libstdc++ " + std::to_string(__GNUC__) + "." + std::to_string(__GNUC_MINOR__);
#else
  // A __cplusplus of 202002 reads "2020.2".
  return "C++ runtime " + std::to_string(__cplusplus / 100) + "." + std::to_string(__cplusplus % 100);
#endif
}

}  // namespace modules::chat
