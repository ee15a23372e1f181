#pragma once

#include "modules/chat/contracts/ChatWireTypes.h"

namespace modules::chat {

// A folder linked to a chat or a project; only folders with Write may be written by the folder tools.
struct LinkedFolder {
  QX_WIRE_RECORD(LinkedFolder);
  QX_MEMBER(NullableText, Path);
  QX_MEMBER(bool, Write) = false;
};

}  // namespace modules::chat

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::chat::LinkedFolder);
