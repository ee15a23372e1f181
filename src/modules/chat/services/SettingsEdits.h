#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "modules/chat/contracts/ChatSettingsData.h"
#include "modules/chat/services/SettingsValues.h"

namespace modules::chat {

// One category of the settings page turned into a new settings record: a copy stamped with the time
// given, only that category's members replaced. Typed texts that cannot be read keep the old value.
class SettingsEdits {
 public:
  // 1 "light", 2 "system", any other "dark".
  static std::string ThemeFor(std::int32_t index);
  // The inverse, compared ordinally; anything else (absent included) is 0.
  static std::int32_t ThemeIndexFor(const std::optional<std::string>& theme);

  static ChatSettingsData Appearance(const ChatSettingsData& settings, const AppearanceValues& values,
                                     base::DateTime nowUtc);
  static ChatSettingsData Composer(const ChatSettingsData& settings, const ComposerValues& values,
                                   base::DateTime nowUtc);
  static ChatSettingsData DataSync(const ChatSettingsData& settings, const DataSyncValues& values,
                                   base::DateTime nowUtc);
  static ChatSettingsData AgentDefaults(const ChatSettingsData& settings, const AgentDefaultsValues& values,
                                        base::DateTime nowUtc);
  static ChatSettingsData Advanced(const ChatSettingsData& settings, const AdvancedValues& values,
                                   base::DateTime nowUtc);

  // A whole number above 0 (white space and a sign allowed around it); otherwise the fallback. No upper
  // bound: the sanitiser bounds the value when the record is read again.
  static std::int32_t PositiveOr(std::optional<std::string_view> text, std::int32_t fallback);
};

}  // namespace modules::chat
