/*
 * Plain value records that carry one settings category each from the page to SettingsEdits, which
 * turns them into a new settings record. Numbers the user types stay as text here and are parsed
 * only there, where the old value is at hand as a fallback. The defaulted comparisons go member by
 * member, so two records can be checked for a difference without listing the fields.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "modules/chat/contracts/ChatDensity.h"
#include "modules/chat/contracts/ChatInteractionMode.h"
#include "modules/chat/contracts/ChatWireTypes.h"

namespace modules::chat {

// The values of one category of the settings page as the user left them.

struct AppearanceValues {
  float FontScale = 0;
  // 0 dark, 1 light, 2 system.
  std::int32_t ThemeIndex = 0;
  ChatDensity Density;
  std::optional<float> ReadingWidth;
  bool ExpandActivityWhileRunning = false;
  bool ReduceMotion = false;
  // FontScale is compared exactly, without a tolerance.
  bool operator==(const AppearanceValues&) const = default;
};

struct ComposerValues {
  std::string SendKey;
  std::string MaxLinesText;
  std::string Placeholder;
  bool RestoreDraft = false;
  bool ParkDraft = false;
  bool ShowStage = false;
  bool ShowAttach = false;
  bool ShowLinkFolders = false;
  bool ShowModelChip = false;
  bool ShowDictate = false;
  bool SendDictationImmediately = false;
  bool OpenDrawerOnSlash = false;
  TextList VisibleSlashCommands;
  bool operator==(const ComposerValues&) const = default;
};

struct DataSyncValues {
  bool Grounding = false;
  bool SyncToLudrin = false;
  std::string KeepSessionDaysText;
  std::string CacheLimitMbText;
  bool operator==(const DataSyncValues&) const = default;
};

struct AgentDefaultsValues {
  ChatInteractionMode Mode = ChatInteractionMode::Manual;
  bool AutoApproveReadOnly = false;
  bool RememberApprovals = false;
  // Compared as typed: "12" and " 12" make two records unequal although both are read as 12.
  std::string MaxToolCallsText;
  std::string ToolTimeoutText;
  std::vector<std::string> EnabledGrants;
  // The grants the page had on show. Together with EnabledGrants it tells a grant the user left
  // off from one the page never offered.
  std::vector<std::string> OfferedGrants;
  bool operator==(const AgentDefaultsValues&) const = default;
};

struct AdvancedValues {
  bool LogRawTraffic = false;
  bool KeepStreamTimings = false;
  std::string LogLevelText;
  std::string RequestTimeoutText;
  std::string ServerProbeText;
  bool TrustPinnedCertificate = false;
  // Absent when the page has no switch for that experiment.
  std::optional<bool> SplitView;
  std::optional<bool> InlineFormRendering;
  std::optional<bool> VoiceInput;
  bool operator==(const AdvancedValues&) const = default;
};

}  // namespace modules::chat
