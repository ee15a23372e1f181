#pragma once

#include <cstdint>
#include <string>

#include "base/EnumText.h"
#include "base/wire/Record.h"

namespace modules::chat {

QX_ENUM(WorkflowRowAction, std::int32_t, Rename = 0, Duplicate = 1, Delete = 2)

// One saved workflow in the designer's library.
struct WorkflowLibraryRow {
  QX_WIRE_RECORD(WorkflowLibraryRow);
  QX_MEMBER(std::string, Id);
  QX_MEMBER(std::string, Name);
  QX_MEMBER(std::int32_t, NodeCount) = 0;
  QX_MEMBER(std::int32_t, ErrorCount) = 0;
};

}  // namespace modules::chat

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::chat::WorkflowLibraryRow);
