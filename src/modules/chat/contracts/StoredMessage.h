#pragma once

#include "modules/chat/contracts/ChatMessage.h"
#include "modules/chat/contracts/StoredImage.h"

namespace modules::chat {

// A stored message: its role by name ("System", "User", "Assistant"), its text, and its images (null
// when the message had no image list; a null image keeps its place and is passed over).
struct StoredMessage {
  QX_WIRE_RECORD(StoredMessage);
  QX_MEMBER(NullableText, Role);
  QX_MEMBER(NullableText, Text);
  QX_MEMBER(base::wire::RecordList<StoredImage>, Images, OmitWhenNull());

  static StoredMessage From(const ChatMessage& message);
  // A role that names no member reads as User; a null text as empty. Invalid Base64 throws
  // FormatException.
  ChatMessage ToMessage() const;
};

}  // namespace modules::chat

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::chat::StoredMessage);
