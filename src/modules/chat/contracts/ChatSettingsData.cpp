/*
 * Decides whether two settings records are equal by walking a compile-time table of member
 * pointers and comparing each pair with an overload of Same. Floats have their own overloads so
 * that NaN equals NaN; the other members use their type's own ==.
 */
#include "modules/chat/contracts/ChatSettingsData.h"

#include <cmath>
#include <tuple>

namespace modules::chat {
namespace {

bool Same(float a, float b) {
  return a == b || (std::isnan(a) && std::isnan(b));
}
// Both absent is equal, one absent is not: 720 against absent gives false.
bool Same(const std::optional<float>& a, const std::optional<float>& b) {
  if (!a || !b) return !a && !b;
  return Same(*a, *b);
}
// An int32_t lands here, not in the float overload, since an exact match beats a conversion; large
// integers are therefore not rounded before comparing.
template <class T>
bool Same(const T& a, const T& b) {
  return a == b;
}

using S = ChatSettingsData;
// A member left out of this table is ignored by ==, and the count below checks the table, not the
// struct: a new setting needs its entry here and the count raised.
constexpr auto Members = std::make_tuple(
    &S::DefaultModel, &S::SystemPrompt, &S::UpdatedUtc, &S::LastOpenedAt, &S::Accounts, &S::ActiveAccountId,
    &S::FontScale, &S::Theme, &S::LineHeight, &S::ParagraphSpacing, &S::ListItemSpacing, &S::MessageSpacing,
    &S::ReadingWidth, &S::ExpandActivityWhileRunning, &S::RailExpanded, &S::ReduceMotion,
    &S::GroundingEnabled, &S::HistoryBudgetChars, &S::DefaultInteractionMode, &S::AutoApproveReadOnly,
    &S::RememberApprovals, &S::MaxToolCalls, &S::ToolTimeoutSeconds, &S::EnabledToolGrants,
    &S::ComposerSendKey, &S::ComposerMaxLines, &S::ComposerPlaceholder, &S::RestoreDraftOnReopen,
    &S::ParkDraftOnStagedRestore, &S::ShowStageButton, &S::ShowAttachButton, &S::ShowLinkFoldersButton,
    &S::ShowModelChip, &S::ShowDictateButton, &S::SendDictationImmediately, &S::VisibleSlashCommands,
    &S::OpenDrawerOnSlash, &S::KeepSessionDays, &S::AttachmentCacheMb, &S::SyncToLudrin, &S::LogRawTraffic,
    &S::KeepStreamTimings, &S::LogLevel, &S::KeepLogsDays, &S::RequestTimeoutSeconds, &S::ServerProbeSeconds,
    &S::TrustPinnedLudrinCertificate, &S::ExperimentSplitView, &S::ExperimentInlineFormRendering,
    &S::ExperimentVoiceInput, &S::AccountModels);
static_assert(std::tuple_size_v<decltype(Members)> == 51);

}  // namespace

bool ChatSettingsData::operator==(const ChatSettingsData& other) const {
  return std::apply([&](auto... member) { return (Same(this->*member, other.*member) && ...); }, Members);
}

}  // namespace modules::chat
