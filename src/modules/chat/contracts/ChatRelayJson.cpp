/*
 * Builds the relay's JSON context on the first call and hands out the same instance after that.
 * The initialisation of a function-local static runs once even when threads race to it, so no
 * caller sees a half-declared context.
 */
#include "modules/chat/contracts/ChatRelayJson.h"

#include "base/wire/Kinds.h"
#include "modules/chat/contracts/AgentRunData.h"
#include "modules/chat/contracts/ChatAgentData.h"
#include "modules/chat/contracts/ChatFormatTypes.h"
#include "modules/chat/contracts/ChatProjectData.h"
#include "modules/chat/contracts/ChatScheduleData.h"
#include "modules/chat/contracts/ChatSessionData.h"
#include "modules/chat/contracts/RunnerData.h"
#include "modules/chat/contracts/WorkflowData.h"

namespace modules::chat {

const base::wire::Context& ChatRelayJson::Default() {
  static const base::wire::Context& context = []() -> const base::wire::Context& {
    // The context stays mutable only inside this lambda, while types are being declared; callers
    // receive a const reference.
    static base::wire::Context built("ChatRelayJson", ChatFormatTypes::Options(false));
    ChatFormatTypes::DeclareShared(built);
    // Only the relay lists whole stores and carries session headers.
    using base::wire::List;
    built.Declare<ChatSessionHeader, List<ChatSessionHeader>, List<ChatProjectData>, List<ChatAgentData>,
                  List<RunnerData>, List<ChatScheduleData>, List<WorkflowData>, List<AgentRunData>>();
    return built;
  }();
  return context;
}

}  // namespace modules::chat
