#pragma once

#include "modules/chat/contracts/ChatWireTypes.h"

namespace modules::chat {

// A workflow the user made; Document is its JSON text.
struct WorkflowData {
  QX_WIRE_RECORD(WorkflowData);
  QX_MEMBER(NullableText, Id);
  QX_MEMBER(NullableText, Name);
  QX_MEMBER(NullableText, Document);
  QX_MEMBER(base::DateTime, CreatedUtc);
  QX_MEMBER(base::DateTime, UpdatedUtc);
  QX_MEMBER(NullableText, Description, SetWhileBuilt()) = std::string();
};

}  // namespace modules::chat

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::chat::WorkflowData);
