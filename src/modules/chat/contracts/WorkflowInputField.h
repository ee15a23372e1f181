#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "modules/chat/contracts/ChatWireTypes.h"

namespace modules::chat {

QX_ENUM(WorkflowInputKind, std::int32_t, Text = 0, Number = 1, Boolean = 2, Choice = 3, Json = 4)

// One field of the designer's run form.
struct WorkflowInputField {
  QX_WIRE_RECORD(WorkflowInputField);
  QX_MEMBER(std::string, Name);
  QX_MEMBER(std::string, Label);
  QX_MEMBER(WorkflowInputKind, Kind) = WorkflowInputKind::Text;
  QX_MEMBER(bool, Required) = false;
  QX_MEMBER(NullableText, Default);
  QX_MEMBER(std::vector<NullableText>, Choices);
};

}  // namespace modules::chat

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::chat::WorkflowInputField);
