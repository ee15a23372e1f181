/*
 * Turns what the user left in one category of the settings page into a complete settings record.
 * Each category's edit starts from Stamped, which copies the old record and sets its time, then
 * overwrites the members of that category, so the rest pass through unchanged. Numbers typed as
 * text are parsed with the old record's number as the fallback. No state is kept between calls and
 * the record passed in is not altered, so edits can be chained, each taking the result of the one
 * before.
 */
#include "modules/chat/services/SettingsEdits.h"

#include <charconv>
#include <vector>

#include "modules/chat/contracts/AdvancedSettings.h"
#include "modules/chat/contracts/ChatToolPolicy.h"
#include "modules/chat/contracts/ComposerSettings.h"
#include "modules/chat/contracts/RetentionSettings.h"

namespace modules::chat {

namespace {

std::string ModeName(ChatInteractionMode mode) {
  switch (mode) {
    case ChatInteractionMode::Auto:
      return "auto";
    case ChatInteractionMode::Plan:
      return "plan";
    case ChatInteractionMode::Manual:
      return "manual";
  }
  // A number naming no member is written as a number, as the enumeration's name of it would be.
  return std::to_string(static_cast<std::int32_t>(mode));
}

// Copies the whole record first, so a member that a category does not assign keeps its stored
// value, including members added later.
ChatSettingsData Stamped(const ChatSettingsData& settings, base::DateTime nowUtc) {
  ChatSettingsData copy = settings;
  copy.UpdatedUtc = nowUtc;
  return copy;
}

// The six ASCII white space characters, tested directly so that the answer does not depend on the
// locale.
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

std::string SettingsEdits::ThemeFor(std::int32_t index) {
  if (index == 1) return "light";
  if (index == 2) return "system";
  return "dark";
}

// An absent theme equals neither literal, so it needs no test of its own and falls through to 0,
// the index ThemeFor turns into "dark".
std::int32_t SettingsEdits::ThemeIndexFor(const std::optional<std::string>& theme) {
  if (theme == "light") return 1;
  if (theme == "system") return 2;
  return 0;
}

ChatSettingsData SettingsEdits::Appearance(const ChatSettingsData& settings, const AppearanceValues& values,
                                           base::DateTime nowUtc) {
  ChatSettingsData s = Stamped(settings, nowUtc);
  s.FontScale = values.FontScale;
  s.Theme = ThemeFor(values.ThemeIndex);
  s.LineHeight = values.Density.LineHeight;
  s.ParagraphSpacing = values.Density.ParagraphSpacing;
  s.ListItemSpacing = values.Density.ListItemSpacing;
  s.MessageSpacing = values.Density.MessageSpacing;
  s.ReadingWidth = values.ReadingWidth;
  s.ExpandActivityWhileRunning = values.ExpandActivityWhileRunning;
  s.ReduceMotion = values.ReduceMotion;
  return s;
}

ChatSettingsData SettingsEdits::Composer(const ChatSettingsData& settings, const ComposerValues& values,
                                         base::DateTime nowUtc) {
  ChatSettingsData s = Stamped(settings, nowUtc);
  s.ComposerSendKey = values.SendKey;
  // The old count goes in beside the typed text, so the parser has a value to keep when the text
  // cannot be read.
  s.ComposerMaxLines = ComposerSettings::ParseLines(values.MaxLinesText, settings.ComposerMaxLines);
  s.ComposerPlaceholder = values.Placeholder;
  s.RestoreDraftOnReopen = values.RestoreDraft;
  s.ParkDraftOnStagedRestore = values.ParkDraft;
  s.ShowStageButton = values.ShowStage;
  s.ShowAttachButton = values.ShowAttach;
  s.ShowLinkFoldersButton = values.ShowLinkFolders;
  s.ShowModelChip = values.ShowModelChip;
  s.ShowDictateButton = values.ShowDictate;
  s.SendDictationImmediately = values.SendDictationImmediately;
  s.OpenDrawerOnSlash = values.OpenDrawerOnSlash;
  s.VisibleSlashCommands = values.VisibleSlashCommands;
  return s;
}

ChatSettingsData SettingsEdits::DataSync(const ChatSettingsData& settings, const DataSyncValues& values,
                                         base::DateTime nowUtc) {
  ChatSettingsData s = Stamped(settings, nowUtc);
  s.GroundingEnabled = values.Grounding;
  s.SyncToLudrin = values.SyncToLudrin;
  s.KeepSessionDays = RetentionSettings::ParseKeepDays(values.KeepSessionDaysText, settings.KeepSessionDays);
  s.AttachmentCacheMb = RetentionSettings::ParseCacheMb(values.CacheLimitMbText, settings.AttachmentCacheMb);
  return s;
}

ChatSettingsData SettingsEdits::AgentDefaults(const ChatSettingsData& settings,
                                              const AgentDefaultsValues& values, base::DateTime nowUtc) {
  ChatSettingsData s = Stamped(settings, nowUtc);
  s.DefaultInteractionMode = ModeName(values.Mode);
  s.AutoApproveReadOnly = values.AutoApproveReadOnly;
  s.RememberApprovals = values.RememberApprovals;
  s.MaxToolCalls = PositiveOr(values.MaxToolCallsText, settings.MaxToolCalls);
  s.ToolTimeoutSeconds = PositiveOr(values.ToolTimeoutText, settings.ToolTimeoutSeconds);
  // Stays absent when the record holds no grant list, so KeepUnoffered can tell "no list yet" from
  // an empty list. Null names inside a list are dropped here, since the policy works on plain
  // strings.
  std::optional<ChatToolPolicy::Names> previous;
  if (settings.EnabledToolGrants) {
    previous.emplace();
    for (const NullableText& name : *settings.EnabledToolGrants)
      if (name) previous->push_back(*name);
  }
  std::vector<NullableText> enabled;
  // Grants are merged with the stored ones instead of replacing them outright: the page can only
  // speak for the grants it offered.
  for (std::string& name :
       ChatToolPolicy::KeepUnoffered(values.EnabledGrants, values.OfferedGrants, previous))
    enabled.emplace_back(std::move(name));
  s.EnabledToolGrants = base::wire::MakeList(std::move(enabled));
  return s;
}

ChatSettingsData SettingsEdits::Advanced(const ChatSettingsData& settings, const AdvancedValues& values,
                                         base::DateTime nowUtc) {
  ChatSettingsData s = Stamped(settings, nowUtc);
  s.LogRawTraffic = values.LogRawTraffic;
  s.KeepStreamTimings = values.KeepStreamTimings;
  s.LogLevel = AdvancedSettings::NormaliseLevel(values.LogLevelText);
  s.RequestTimeoutSeconds =
      AdvancedSettings::ParseSeconds(values.RequestTimeoutText, settings.RequestTimeoutSeconds, 5, 3600);
  s.ServerProbeSeconds =
      AdvancedSettings::ParseSeconds(values.ServerProbeText, settings.ServerProbeSeconds, 5, 3600);
  s.TrustPinnedLudrinCertificate = values.TrustPinnedCertificate;
  // An experiment without a switch on the page arrives absent and keeps its stored value.
  // Assigning a plain false instead would turn it off on each save.
  if (values.SplitView) s.ExperimentSplitView = *values.SplitView;
  if (values.InlineFormRendering) s.ExperimentInlineFormRendering = *values.InlineFormRendering;
  if (values.VoiceInput) s.ExperimentVoiceInput = *values.VoiceInput;
  return s;
}

std::int32_t SettingsEdits::PositiveOr(std::optional<std::string_view> text, std::int32_t fallback) {
  if (!text) return fallback;
  std::string_view t = *text;
  while (!t.empty() && IsSpace(t.front())) t.remove_prefix(1);
  while (!t.empty() && IsSpace(t.back())) t.remove_suffix(1);
  // std::from_chars accepts a leading minus but no plus, so one plus is removed by hand: " +12 "
  // is trimmed to "+12", then "12", and gives 12. White space after the sign is not removed, so "+
  // 12" gives the fallback.
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  if (t.empty() || t.front() == '+') return fallback;
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
  // Both tests are needed. "99999999999" overflows and sets the error, while "12a" parses as 12
  // without one and is caught only because the parse stopped before the end.
  if (error != std::errc() || end != t.data() + t.size()) return fallback;
  // Zero and negative numbers parse well but are refused here, so "0" and "-5" both give the
  // fallback.
  return value > 0 ? value : fallback;
}

}  // namespace modules::chat
