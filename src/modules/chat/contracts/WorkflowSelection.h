#pragma once

#include <string>
#include <vector>

#include "base/wire/Record.h"

namespace modules::chat {

// The steps and connections selected on the designer's canvas, each in selection order.
struct WorkflowSelection {
  QX_WIRE_RECORD(WorkflowSelection);
  QX_MEMBER(std::vector<std::string>, NodeIds);
  QX_MEMBER(std::vector<std::string>, EdgeIds);
  QX_COMPUTED(IsEmpty);

  bool IsEmpty() const { return NodeIds.empty() && EdgeIds.empty(); }

  static const WorkflowSelection& Empty() {
    static const WorkflowSelection empty;
    return empty;
  }
};

}  // namespace modules::chat

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::chat::WorkflowSelection);
