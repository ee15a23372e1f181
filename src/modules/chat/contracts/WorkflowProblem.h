#pragma once

#include <cstdint>
#include <string_view>

#include "base/wire/Kinds.h"
#include "modules/chat/contracts/ChatWireTypes.h"

namespace modules::chat {

enum class WorkflowSeverity : std::int32_t { Error = 0, Warning = 1 };

}  // namespace modules::chat

template <>
struct base::wire::EnumText<modules::chat::WorkflowSeverity> {
  static constexpr std::string_view TypeName = "WorkflowSeverity";
  static constexpr bool WrittenAsNames = false;
  static constexpr bool Open = true;
  static constexpr EnumName<modules::chat::WorkflowSeverity> Names[] = {
      {modules::chat::WorkflowSeverity::Error, "Error"},
      {modules::chat::WorkflowSeverity::Warning, "Warning"}};
};

namespace modules::chat {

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
