#pragma once

#include <optional>

#include "modules/chat/contracts/ChatAgentData.h"

namespace modules::chat {

// Either the refusal sentence or the agent to commit.
struct AgentPrepareResult {
  QX_WIRE_RECORD(AgentPrepareResult);
  QX_MEMBER(NullableText, Error);
  QX_MEMBER(std::optional<ChatAgentData>, Agent);
};

}  // namespace modules::chat

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::chat::AgentPrepareResult);
