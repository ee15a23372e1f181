#pragma once

#include <cstdint>
#include <string>

#include "modules/chat/contracts/ChatWireTypes.h"

namespace modules::chat {

QX_ENUM(WorkflowIssueSeverity, std::int32_t, Error = 0, Warning = 1)

// One line of the designer's validation footer.
struct WorkflowIssue {
  QX_WIRE_RECORD(WorkflowIssue);
  QX_MEMBER(std::string, Code);
  QX_MEMBER(WorkflowIssueSeverity, Severity) = WorkflowIssueSeverity::Error;
  QX_MEMBER(std::string, Message);
  QX_MEMBER(NullableText, NodeId);
  QX_MEMBER(NullableText, EdgeId);
};

}  // namespace modules::chat

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::chat::WorkflowIssue);
