#pragma once

#include <string>

#include "modules/chat/contracts/ChatToolPhase.h"
#include "modules/chat/contracts/ChatWireTypes.h"

namespace modules::chat {

// The narration of one tool call; ImagePng is a picture the tool rendered (compared by identity).
struct ChatToolEvent {
  std::string Name;
  std::string Detail;
  ChatToolPhase Phase = ChatToolPhase::Started;
  Bytes ImagePng;

  bool operator==(const ChatToolEvent&) const = default;
  std::string ToString() const;
};

}  // namespace modules::chat
