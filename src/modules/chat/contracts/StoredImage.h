#pragma once

#include "modules/chat/contracts/ChatWireTypes.h"

namespace modules::chat {

// A stored image: its bytes in standard padded Base64 and its media type.
struct StoredImage {
  QX_WIRE_RECORD(StoredImage);
  QX_MEMBER(NullableText, Base64);
  QX_MEMBER(NullableText, MimeType);
};

}  // namespace modules::chat

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::chat::StoredImage);
