#pragma once

#include <cstdint>
#include <string>

#include "base/EnumText.h"
#include "base/wire/Record.h"

namespace modules::chat {

QX_ENUM(WorkflowEditKind, std::int32_t, AddNode = 0, MoveNodes = 1, Connect = 2, Disconnect = 3, Delete = 4,
        SetProperty = 5)

// One change the designer made to its graph. The caller keeps an undo snapshot per edit, except that an
// edit whose non-empty key repeats the previous edit's replaces that snapshot: a run of drags, or of
// deletions, is one undo step.
struct WorkflowEdit {
  QX_WIRE_RECORD(WorkflowEdit);
  QX_MEMBER(WorkflowEditKind, Kind) = WorkflowEditKind::AddNode;
  QX_MEMBER(std::string, CoalesceKey);
  QX_MEMBER(std::string, Summary);
};

}  // namespace modules::chat

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::chat::WorkflowEdit);
