#pragma once

#include <cstdint>
#include <optional>

#include "modules/chat/contracts/ProviderAccount.h"

namespace modules::chat {

// Every setting of the chat module in one record. Its constructor takes the default model and the
// system prompt; every other member is set while it is built and starts at the value below. Equal
// records hold equal values member by member, with two NaN floats counted equal and lists compared by
// identity.
struct ChatSettingsData {
  QX_WIRE_RECORD_OWN_EQUALITY(ChatSettingsData);
  QX_MEMBER(NullableText, DefaultModel, WhenMissing(std::string())) = std::string();
  QX_MEMBER(NullableText, SystemPrompt, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::DateTime, UpdatedUtc, SetWhileBuilt());
  QX_MEMBER(std::optional<base::DateTime>, LastOpenedAt, SetWhileBuilt());
  // Accounts the user added; the built-in account is never stored here.
  QX_MEMBER(base::wire::List<ProviderAccount>, Accounts, SetWhileBuilt()) = EmptyList<ProviderAccount>();
  // Absent: the built-in account.
  QX_MEMBER(NullableText, ActiveAccountId, SetWhileBuilt());
  QX_MEMBER(float, FontScale, SetWhileBuilt()) = 1.1f;
  QX_MEMBER(NullableText, Theme, SetWhileBuilt()) = std::string("dark");
  QX_MEMBER(float, LineHeight, SetWhileBuilt()) = 1.55f;
  QX_MEMBER(float, ParagraphSpacing, SetWhileBuilt()) = 10;
  QX_MEMBER(float, ListItemSpacing, SetWhileBuilt()) = 6;
  QX_MEMBER(float, MessageSpacing, SetWhileBuilt()) = 18;
  QX_MEMBER(std::optional<float>, ReadingWidth, SetWhileBuilt()) = 720.0f;
  QX_MEMBER(bool, ExpandActivityWhileRunning, SetWhileBuilt()) = true;
  QX_MEMBER(bool, RailExpanded, SetWhileBuilt()) = false;
  QX_MEMBER(std::optional<bool>, ReduceMotion, SetWhileBuilt());
  QX_MEMBER(bool, GroundingEnabled, SetWhileBuilt()) = true;
  QX_MEMBER(std::int32_t, HistoryBudgetChars, SetWhileBuilt()) = 60000;
  QX_MEMBER(NullableText, DefaultInteractionMode, SetWhileBuilt()) = std::string("manual");
  QX_MEMBER(bool, AutoApproveReadOnly, SetWhileBuilt()) = true;
  QX_MEMBER(bool, RememberApprovals, SetWhileBuilt()) = false;
  QX_MEMBER(std::int32_t, MaxToolCalls, SetWhileBuilt()) = 50;
  QX_MEMBER(std::int32_t, ToolTimeoutSeconds, SetWhileBuilt()) = 120;
  // Absent: the tool policy's defaults.
  QX_MEMBER(TextList, EnabledToolGrants, SetWhileBuilt());
  QX_MEMBER(NullableText, ComposerSendKey, SetWhileBuilt()) = std::string("enter");
  QX_MEMBER(std::int32_t, ComposerMaxLines, SetWhileBuilt()) = 8;
  QX_MEMBER(NullableText, ComposerPlaceholder, SetWhileBuilt()) = std::string("Ask anything\u2026");
  QX_MEMBER(bool, RestoreDraftOnReopen, SetWhileBuilt()) = true;
  QX_MEMBER(bool, ParkDraftOnStagedRestore, SetWhileBuilt()) = true;
  QX_MEMBER(bool, ShowStageButton, SetWhileBuilt()) = true;
  QX_MEMBER(bool, ShowAttachButton, SetWhileBuilt()) = true;
  QX_MEMBER(bool, ShowLinkFoldersButton, SetWhileBuilt()) = true;
  QX_MEMBER(bool, ShowModelChip, SetWhileBuilt()) = false;
  QX_MEMBER(bool, ShowDictateButton, SetWhileBuilt()) = true;
  QX_MEMBER(bool, SendDictationImmediately, SetWhileBuilt()) = false;
  // Absent: every command.
  QX_MEMBER(TextList, VisibleSlashCommands, SetWhileBuilt());
  QX_MEMBER(bool, OpenDrawerOnSlash, SetWhileBuilt()) = true;
  // 0: forever.
  QX_MEMBER(std::int32_t, KeepSessionDays, SetWhileBuilt()) = 0;
  QX_MEMBER(std::int32_t, AttachmentCacheMb, SetWhileBuilt()) = 2048;
  QX_MEMBER(bool, SyncToLudrin, SetWhileBuilt()) = true;
  QX_MEMBER(bool, LogRawTraffic, SetWhileBuilt()) = false;
  QX_MEMBER(bool, KeepStreamTimings, SetWhileBuilt()) = true;
  QX_MEMBER(NullableText, LogLevel, SetWhileBuilt()) = std::string("Information");
  QX_MEMBER(std::int32_t, KeepLogsDays, SetWhileBuilt()) = 7;
  QX_MEMBER(std::int32_t, RequestTimeoutSeconds, SetWhileBuilt()) = 300;
  QX_MEMBER(std::int32_t, ServerProbeSeconds, SetWhileBuilt()) = 30;
  QX_MEMBER(bool, TrustPinnedLudrinCertificate, SetWhileBuilt()) = true;
  QX_MEMBER(bool, ExperimentSplitView, SetWhileBuilt()) = true;
  QX_MEMBER(bool, ExperimentInlineFormRendering, SetWhileBuilt()) = false;
  QX_MEMBER(bool, ExperimentVoiceInput, SetWhileBuilt()) = false;
  // The model each account was last saved with, by account id; DefaultModel is the active account's.
  // Settings written before it have none, and a record with none writes as they did.
  QX_MEMBER(base::wire::Map<std::string>, AccountModels, SetWhileBuilt().OmitWhenNull());

  bool operator==(const ChatSettingsData& other) const;
};

}  // namespace modules::chat

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::chat::ChatSettingsData);
