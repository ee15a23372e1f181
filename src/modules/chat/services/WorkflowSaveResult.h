#pragma once

#include <optional>

#include "modules/chat/contracts/WorkflowData.h"
#include "modules/chat/contracts/WorkflowProblem.h"

namespace modules::chat {

// The stored workflow, or the refusal sentence; with the validator's problems either way.
struct WorkflowSaveResult {
  QX_WIRE_RECORD(WorkflowSaveResult);
  QX_MEMBER(std::optional<WorkflowData>, Saved);
  QX_MEMBER(NullableText, Refusal);
  QX_MEMBER(base::wire::List<WorkflowProblem>, Problems) = EmptyList<WorkflowProblem>();
  QX_COMPUTED(Ok);

  bool Ok() const { return !Refusal; }
};

}  // namespace modules::chat

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::chat::WorkflowSaveResult);
