#pragma once

#include "modules/chat/contracts/LinkedFolder.h"
#include "modules/chat/contracts/ProjectDocument.h"

namespace modules::chat {

// A project groups chats around one piece of work: a memory text joined into their system prompt,
// linked folders, documents and the agent new chats start with. The first six members are its
// constructor's.
struct ChatProjectData {
  QX_WIRE_RECORD(ChatProjectData);
  QX_MEMBER(NullableText, Id);
  QX_MEMBER(NullableText, Name);
  QX_MEMBER(NullableText, Memory);
  QX_MEMBER(base::wire::List<LinkedFolder>, Folders);
  QX_MEMBER(base::DateTime, CreatedUtc);
  QX_MEMBER(base::DateTime, UpdatedUtc);
  QX_MEMBER(base::wire::List<ProjectDocument>, Documents, SetWhileBuilt()) = EmptyList<ProjectDocument>();
  QX_MEMBER(NullableText, DefaultAgentId, SetWhileBuilt());

  static ChatProjectData Create(std::string id, std::string name, base::DateTime now);
};

}  // namespace modules::chat

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::chat::ChatProjectData);
