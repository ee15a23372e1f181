#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/wire/Record.h"

namespace modules::datafactory {

// The stored content of one notebook cell.
struct NotebookCellSeed {
  QX_WIRE_RECORD(NotebookCellSeed);
  QX_MEMBER(bool, IsMarkdown) = false;
  QX_MEMBER(std::string, Source, NullKeepsDefault());
  // A connection for this cell instead of the notebook's.
  QX_MEMBER(std::optional<std::string>, ConnectionOverride);
  QX_MEMBER(std::int32_t, TimeoutSeconds) = 0;
  // Whether the cell's result may be cached.
  QX_MEMBER(bool, Cache) = false;
};

}  // namespace modules::datafactory

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::datafactory::NotebookCellSeed);
