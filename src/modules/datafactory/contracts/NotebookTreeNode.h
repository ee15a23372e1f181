#pragma once

#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/datafactory/contracts/NotebookSummary.h"

namespace modules::datafactory {

// One folder of the notebook tree.
struct NotebookTreeNode {
  QX_WIRE_RECORD(NotebookTreeNode);
  QX_MEMBER(std::string, Folder);
  QX_MEMBER(base::wire::List<NotebookSummary>, Notebooks) = base::wire::EmptyList<NotebookSummary>();
};

}  // namespace modules::datafactory

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::datafactory::NotebookTreeNode);
