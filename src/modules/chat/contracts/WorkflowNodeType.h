#pragma once

#include <string>

#include "base/wire/Record.h"

namespace modules::chat {

// What one step kind is: its stored name, the title a step of it shows without one, a sentence on what
// it does, and whether it runs (false for the kinds that only direct the messages reaching them).
struct WorkflowNodeType {
  QX_WIRE_RECORD(WorkflowNodeType);
  QX_MEMBER(std::string, Kind);
  QX_MEMBER(std::string, DefaultTitle);
  QX_MEMBER(std::string, Summary);
  QX_MEMBER(bool, IsExecutor);
};

}  // namespace modules::chat

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::chat::WorkflowNodeType);
