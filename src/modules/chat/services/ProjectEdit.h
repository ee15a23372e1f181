#pragma once

#include "modules/chat/contracts/LinkedFolder.h"

namespace modules::chat {

// What the project editor hands in.
struct ProjectEdit {
  QX_WIRE_RECORD(ProjectEdit);
  QX_MEMBER(NullableText, Name);
  QX_MEMBER(NullableText, Memory);
  QX_MEMBER(base::wire::List<LinkedFolder>, Folders) = EmptyList<LinkedFolder>();
};

}  // namespace modules::chat

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::chat::ProjectEdit);
