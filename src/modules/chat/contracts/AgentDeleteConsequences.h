#pragma once

#include <span>
#include <string>

#include "modules/chat/contracts/ChatAgentData.h"
#include "modules/chat/contracts/ChatProjectData.h"
#include "modules/chat/contracts/ChatSessionData.h"

namespace modules::chat {

// What deleting an agent does, as shown before the user confirms.
struct AgentDeleteFacts {
  QX_WIRE_RECORD(AgentDeleteFacts);
  QX_MEMBER(std::string, Lead);
  QX_MEMBER(base::wire::List<std::string>, Lines) = EmptyList<std::string>();
};

class AgentDeleteConsequences {
 public:
  // From the chats recorded as using the agent and the projects it is the default agent of.
  static AgentDeleteFacts For(const ChatAgentData& agent, std::span<const ChatSessionHeader> sessions,
                              std::span<const ChatProjectData> projects);
  // "A", "A and B", "A, B and C".
  static std::string Join(std::span<const std::string> names);
};

}  // namespace modules::chat

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::chat::AgentDeleteFacts);
