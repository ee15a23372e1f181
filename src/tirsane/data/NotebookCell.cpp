#include "tirsane/data/NotebookCell.h"

namespace tirsane {

std::string NotebookCell::GutterMark() const {
  if (kind_ == NotebookCellKind::Markdown) return "";
  if (state_ == NotebookCellState::Running) return "[*]";
  if (state_ == NotebookCellState::Done && executionCount_)
    return "[" + std::to_string(*executionCount_) + "]";
  return "[ ]";
}

void NotebookCell::ClearOutput() {
  outputs_.clear();
  state_ = NotebookCellState::Idle;
  executionCount_.reset();
  duration_.reset();
}

}  // namespace tirsane
