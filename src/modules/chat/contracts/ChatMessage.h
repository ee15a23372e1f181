#pragma once

#include <string>

#include "modules/chat/contracts/ChatImage.h"
#include "modules/chat/contracts/ChatRole.h"

namespace modules::chat {

// One message of a request. Images is null when the message has no attachment (never an empty list
// made up for it) and compares by identity.
struct ChatMessage {
  ChatRole Role = ChatRole::User;
  std::string Text;
  base::wire::List<ChatImage> Images;

  bool operator==(const ChatMessage&) const = default;
  std::string ToString() const;
};

}  // namespace modules::chat
