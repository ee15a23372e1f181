/*
 * Brings a copy of the settings into range one member at a time, leaving the caller's record
 * untouched. Numbers move to the nearest bound, and an unknown theme, interaction mode or send key
 * falls back to a fixed word. Members without a bound or a word list pass through as they came.
 */
#include "modules/chat/contracts/ChatSettingsSanitiser.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "modules/chat/contracts/AdvancedSettings.h"

namespace modules::chat {
namespace {

float Bound(float value, float fallback, float minimum, float maximum) {
  // NaN has to be caught before the clamp, whose comparisons are false for it and would let it
  // through. Infinities take the fallback too, not the nearest bound.
  if (!std::isfinite(value)) return fallback;
  return std::clamp(value, minimum, maximum);
}

// Kept when it is one of the words exactly, else the first word.
std::string OneOf(const NullableText& value, std::initializer_list<std::string_view> words) {
  if (value)
    for (std::string_view word : words)
      if (*value == word) return *value;
  // The list must not be empty, as its first word is read here: "Dark" or an absent theme ends up
  // as "dark".
  return std::string(*words.begin());
}

}  // namespace

ChatSettingsData ChatSettingsSanitiser::Sanitise(const ChatSettingsData& settings) {
  ChatSettingsData s = settings;
  s.FontScale = Bound(s.FontScale, 1.08f, 0.8f, 1.6f);
  s.LineHeight = Bound(s.LineHeight, 1.55f, 1.2f, 2.0f);
  s.ParagraphSpacing = Bound(s.ParagraphSpacing, 10, 2, 24);
  s.ListItemSpacing = Bound(s.ListItemSpacing, 6, 2, 16);
  s.MessageSpacing = Bound(s.MessageSpacing, 18, 6, 36);
  s.Theme = OneOf(s.Theme, {"dark", "light", "system"});
  // An absent width stays absent; 500 becomes 630 and an infinite one 720.
  if (s.ReadingWidth) s.ReadingWidth = Bound(*s.ReadingWidth, 720, 630, 2000);
  s.ComposerMaxLines = std::clamp(s.ComposerMaxLines, 2, 24);
  s.ComposerSendKey = s.ComposerSendKey == "cmdEnter" ? "cmdEnter" : "enter";
  if (!s.ComposerPlaceholder) s.ComposerPlaceholder = std::string();
  s.MaxToolCalls = std::clamp(s.MaxToolCalls, 1, 500);
  s.ToolTimeoutSeconds = std::clamp(s.ToolTimeoutSeconds, 5, 3600);
  s.DefaultInteractionMode = OneOf(s.DefaultInteractionMode, {"manual", "auto", "plan"});
  s.HistoryBudgetChars = std::clamp(s.HistoryBudgetChars, 4000, 2000000);
  // A negative count becomes 0, which keeps sessions forever.
  s.KeepSessionDays = std::clamp(s.KeepSessionDays, 0, 36500);
  s.AttachmentCacheMb = std::clamp(s.AttachmentCacheMb, 0, 524288);
  s.LogLevel = AdvancedSettings::NormaliseLevel(s.LogLevel);
  s.KeepLogsDays = std::clamp(s.KeepLogsDays, 0, 36500);
  s.RequestTimeoutSeconds = std::clamp(s.RequestTimeoutSeconds, 5, 3600);
  s.ServerProbeSeconds = std::clamp(s.ServerProbeSeconds, 5, 3600);
  if (!s.DefaultModel) s.DefaultModel = std::string();
  if (!s.SystemPrompt) s.SystemPrompt = std::string();
  return s;
}

}  // namespace modules::chat
