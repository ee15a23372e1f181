#pragma once

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/datafactory/contracts/NotebookCellSeed.h"
#include "modules/datafactory/contracts/NotebookSummary.h"

namespace modules::datafactory {

// A whole notebook: its summary and its cells in order.
struct NotebookDocument {
  QX_WIRE_RECORD(NotebookDocument);
  // Optional only so that a null from the install reads; a document always has one.
  QX_MEMBER(std::optional<NotebookSummary>, Summary) = NotebookSummary{};
  QX_MEMBER(base::wire::List<NotebookCellSeed>, Cells) = base::wire::EmptyList<NotebookCellSeed>();
};

}  // namespace modules::datafactory

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::datafactory::NotebookDocument);
