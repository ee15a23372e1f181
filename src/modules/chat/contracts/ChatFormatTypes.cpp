/*
 * Supplies the option set and the type declarations from which a chat JSON context is built. A
 * caller passes the options to the context's constructor and then has the shared types declared on
 * it, adding its own types afterwards. Both steps are stateless, so contexts built this way do not
 * affect each other.
 */
#include "modules/chat/contracts/ChatFormatTypes.h"

#include <cstdint>
#include <optional>
#include <string>

#include "base/wire/Kinds.h"
#include "modules/chat/contracts/AgentRunData.h"
#include "modules/chat/contracts/ChatAgentData.h"
#include "modules/chat/contracts/ChatProjectData.h"
#include "modules/chat/contracts/ChatScheduleData.h"
#include "modules/chat/contracts/ChatSessionData.h"
#include "modules/chat/contracts/ChatSettingsData.h"
#include "modules/chat/contracts/ChatTombstone.h"
#include "modules/chat/contracts/RunnerData.h"
#include "modules/chat/contracts/WorkflowData.h"

namespace modules::chat {

using base::wire::List;
using base::wire::RecordList;

base::wire::ContextOptions ChatFormatTypes::Options(bool indented) {
  // The flag drives indentation and line ends together, so the two forms differ in layout alone.
  // Names are matched exactly: UpdatedUtc is written "updatedUtc", and "UpdatedUTC" is not taken
  // for it.
  return {.Naming = base::wire::NamingPolicy::CamelCase,
          .CaseInsensitive = false,
          .NumbersFromStrings = false,
          .WriteNulls = true,
          .WriteIndented = indented,
          .CrLfLineEnds = indented,
          .Escaping = base::JsonEscaping::Default,
          .MaxDepth = 64,
          .LenientTimeOfDay = true,
          .OffsetHoursAlone = true};
}

void ChatFormatTypes::DeclareShared(base::wire::Context& context) {
  context.Declare<ChatSessionData, ChatSettingsData, ChatProjectData, ChatAgentData, RunnerData,
                  ChatScheduleData, WorkflowData, AgentRunData, ChatTombstone>();
  context.Declare<StoredMessage, StoredImage, LinkedFolder, ProjectDocument, ProviderAccount,
                  ProviderCapabilities, AgentRunTask>();
  // LinkedFolder needs both list kinds: sessions hold their folders in a RecordList, which can
  // keep null places, while projects use a plain List.
  context.Declare<RecordList<StoredMessage>, RecordList<StoredImage>, RecordList<LinkedFolder>,
                  List<LinkedFolder>, List<ProjectDocument>, List<ProviderAccount>, List<AgentRunTask>,
                  TextList, TombstoneList, base::wire::Map<std::string>>();
  // A stored record that gains a member of a new kind extends this list, which reaches each
  // context that calls this method.
  context.Declare<bool, std::int32_t, std::int64_t, float, NullableText, std::string, base::DateTime,
                  std::optional<bool>, std::optional<float>, std::optional<base::DateTime>, base::TimeOnly,
                  base::DayOfWeek, ChatInteractionMode, ScheduleCadence, AgentRunStatus, AgentRunTrigger>();
}

}  // namespace modules::chat
