#pragma once

#include <string>
#include <vector>

#include "modules/chat/contracts/ChatWireTypes.h"

namespace modules::chat {

// One field of a run's input form. In expressions its value is both Workflow.Inputs.<Name> and
// Local.<Name>.
struct WorkflowInput {
  QX_WIRE_RECORD(WorkflowInput);
  QX_MEMBER(std::string, Name, NullKeepsDefault()) = std::string();
  // Shown on the form; the name is shown when it is blank.
  QX_MEMBER(NullableText, Label);
  // "text", "number", "boolean", "choice" or "json", compared without regard to letter case; anything
  // else is taken as "text".
  QX_MEMBER(std::string, Type, WhenMissing("text").NullKeepsDefault()) = "text";
  QX_MEMBER(bool, Required) = false;
  QX_MEMBER(NullableText, Default);
  // The options of a "choice" input.
  QX_MEMBER(std::vector<NullableText>, Choices, NullKeepsDefault());
};

}  // namespace modules::chat

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::chat::WorkflowInput);
