#pragma once

#include <cstdint>
#include <string>

#include "base/wire/Record.h"

namespace modules::chat {

// The open workflow as the designer's page and inspector show it.
struct WorkflowSummary {
  QX_WIRE_RECORD(WorkflowSummary);
  QX_MEMBER(std::string, Name);
  QX_MEMBER(std::string, Description);
  QX_MEMBER(std::string, FilePath);
  QX_MEMBER(std::int32_t, StepCount) = 0;
  QX_MEMBER(std::int32_t, EdgeCount) = 0;
  QX_MEMBER(std::int32_t, WarningCount) = 0;
};

}  // namespace modules::chat

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::chat::WorkflowSummary);
