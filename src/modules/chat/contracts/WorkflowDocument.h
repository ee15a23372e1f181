#pragma once

#include "modules/chat/contracts/ChatWireTypes.h"

namespace modules::chat {

// The workflow engine's document. The chat services read only its name and description and hand the
// document whole to the engine's serialiser and validator.
struct WorkflowDocument {
  QX_WIRE_RECORD(WorkflowDocument);
  QX_MEMBER(NullableText, Name) = std::string();
  QX_MEMBER(NullableText, Description) = std::string();
};

}  // namespace modules::chat
