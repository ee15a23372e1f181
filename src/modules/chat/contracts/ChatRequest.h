#pragma once

#include <string>

#include "modules/chat/contracts/ChatMessage.h"

namespace modules::chat {

// One request to a streamer: the model chosen in the panel and the conversation in order (an optional
// system message, then the transcript ending with the new user message). Messages compares by
// identity, so a wrapper that hands a request on unchanged keeps the very list it was given.
struct ChatRequest {
  std::string Model;
  base::wire::List<ChatMessage> Messages;

  bool operator==(const ChatRequest&) const = default;
  std::string ToString() const;
};

}  // namespace modules::chat
