#pragma once

#include "modules/chat/contracts/ChatWireTypes.h"

namespace modules::chat {

// A stored agent. The first eight members are its constructor's. ToolGrants null means the agent has
// no list of its own and holds every grant the application enabled, within its scope; ProjectIds empty
// means a global agent.
struct ChatAgentData {
  QX_WIRE_RECORD(ChatAgentData);
  QX_MEMBER(NullableText, Id);
  QX_MEMBER(NullableText, Name);
  QX_MEMBER(NullableText, Instructions);
  QX_MEMBER(NullableText, Model);
  QX_MEMBER(bool, SolutionTools) = false;
  QX_MEMBER(bool, FolderTools) = false;
  QX_MEMBER(base::DateTime, CreatedUtc);
  QX_MEMBER(base::DateTime, UpdatedUtc);
  QX_MEMBER(TextList, ToolGrants, SetWhileBuilt());
  QX_MEMBER(TextList, ProjectIds, SetWhileBuilt()) = EmptyTextList();
  QX_MEMBER(TextList, SkillIds, SetWhileBuilt());
  QX_MEMBER(TextList, ModuleTools, SetWhileBuilt());
  QX_MEMBER(bool, Enabled, SetWhileBuilt()) = true;
  QX_MEMBER(NullableText, RunnerId, SetWhileBuilt());

  static ChatAgentData Create(std::string id, std::string name, base::DateTime now);
};

}  // namespace modules::chat

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::chat::ChatAgentData);
