#pragma once

#include <span>

#include "modules/chat/contracts/LinkedFolder.h"
#include "modules/chat/contracts/StoredMessage.h"

namespace modules::chat {

// One stored conversation. The first six members are its constructor's; the project, the linked
// folders and the agents that answered are set while it is built. A null message or folder keeps its
// place in its list, as read; the rules that walk the lists pass over it.
struct ChatSessionData {
  QX_WIRE_RECORD(ChatSessionData);
  QX_MEMBER(NullableText, Id);
  QX_MEMBER(NullableText, Title);
  QX_MEMBER(NullableText, Model);
  QX_MEMBER(base::DateTime, CreatedUtc);
  QX_MEMBER(base::DateTime, UpdatedUtc);
  QX_MEMBER(base::wire::RecordList<StoredMessage>, Messages);
  QX_MEMBER(NullableText, ProjectId, SetWhileBuilt());
  QX_MEMBER(base::wire::RecordList<LinkedFolder>, Folders,
            SetWhileBuilt()) = EmptyList<std::optional<LinkedFolder>>();
  QX_MEMBER(TextList, AgentIds, SetWhileBuilt()) = EmptyTextList();

  // The longest title before it is cut, in UTF-16 units.
  static constexpr int TitleLength = 60;

  // A new session titled after its first user message ("New chat" without one).
  static ChatSessionData Create(std::string id, std::string model, std::span<const ChatMessage> messages,
                                base::DateTime now);
  // The title rule alone.
  static std::string TitleFor(std::span<const ChatMessage> messages);

  ChatSessionData WithTranscript(std::span<const ChatMessage> messages, base::DateTime now) const;
  // The same session when the agent is absent or already listed; else a copy listing it last.
  ChatSessionData WithAgent(const std::optional<std::string>& agentId, base::DateTime now) const;
  // The messages in order, null ones left out.
  std::vector<ChatMessage> ToTranscript() const;
};

// A session as lists show it.
struct ChatSessionHeader {
  QX_WIRE_RECORD(ChatSessionHeader);
  QX_MEMBER(NullableText, Id);
  QX_MEMBER(NullableText, Title);
  QX_MEMBER(base::DateTime, UpdatedUtc);
  QX_MEMBER(NullableText, ProjectId);
  QX_MEMBER(TextList, AgentIds, SetWhileBuilt()) = EmptyTextList();
};

}  // namespace modules::chat

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::chat::ChatSessionData);
QX_WIRE_DESCRIBED_ONCE(modules::chat::ChatSessionHeader);
