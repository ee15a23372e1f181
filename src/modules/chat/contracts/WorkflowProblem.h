#pragma once

#include <cstdint>
#include <string_view>

#include "base/wire/Kinds.h"
#include "modules/chat/contracts/ChatWireTypes.h"

namespace modules::chat {

QX_ENUM_STYLED(WorkflowSeverity, std::int32_t, base::EnumStyle<base::EnumOpen>, Error = 0, Warning = 1)

// One finding of the workflow validator, about a step or an edge when it names one.
struct WorkflowProblem {
  QX_WIRE_RECORD(WorkflowProblem);
  QX_MEMBER(std::string, Code);
  QX_MEMBER(WorkflowSeverity, Severity) = WorkflowSeverity::Error;
  QX_MEMBER(std::string, Message);
  QX_MEMBER(NullableText, NodeId);
  QX_MEMBER(NullableText, EdgeId);
};

}  // namespace modules::chat

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::chat::WorkflowProblem);
