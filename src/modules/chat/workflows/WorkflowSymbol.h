#pragma once

#include <cstdint>
#include <string>

#include "base/wire/Record.h"

namespace modules::chat {

// The type an expression gives a name. Json values are text to an expression.
QX_ENUM(WorkflowValueType, std::int32_t, Text = 0, Number = 1, Boolean = 2, Json = 3)

// One name a workflow's expressions can use.
struct WorkflowSymbol {
  QX_WIRE_RECORD(WorkflowSymbol);
  // "Workflow.Inputs.<name>" or "Local.<name>".
  QX_MEMBER(std::string, Path);
  QX_MEMBER(WorkflowValueType, Type) = WorkflowValueType::Text;
  // Where the name comes from, for people: "run input", "the run's input form", or the set-variable
  // step that writes it.
  QX_MEMBER(std::string, Origin);
};

}  // namespace modules::chat

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::chat::WorkflowSymbol);
