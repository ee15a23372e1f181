#pragma once

#include <cstdint>
#include <string>

#include "base/EnumText.h"
#include "base/wire/Record.h"

namespace modules::chat {

QX_ENUM(WorkflowTraceKind, std::int32_t, StepStarted = 0, StepCompleted = 1, StepFailed = 2, Note = 3)

// One entry of the run pane's step trace.
struct WorkflowTraceEvent {
  QX_WIRE_RECORD(WorkflowTraceEvent);
  QX_MEMBER(WorkflowTraceKind, Kind) = WorkflowTraceKind::Note;
  QX_MEMBER(std::string, Step);
  QX_MEMBER(std::string, Detail);
};

}  // namespace modules::chat

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::chat::WorkflowTraceEvent);
