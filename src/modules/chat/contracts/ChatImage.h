#pragma once

#include <string>

#include "modules/chat/contracts/ChatWireTypes.h"

namespace modules::chat {

// An image attached to a message: its encoded bytes (compared by identity) and media type.
struct ChatImage {
  Bytes Data;
  std::string MimeType;

  bool operator==(const ChatImage&) const = default;
  std::string ToString() const;
};

}  // namespace modules::chat
