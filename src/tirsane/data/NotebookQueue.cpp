#include "tirsane/data/NotebookQueue.h"

#include <algorithm>

namespace tirsane {

void NotebookQueue::Enqueue(const CellList& cells) {
  for (const auto& cell : cells) {
    if (!cell || cell->Kind() != NotebookCellKind::Code) continue;
    if (cell == running_ || std::find(pending_.begin(), pending_.end(), cell) != pending_.end()) continue;
    cell->SetState(NotebookCellState::Queued);
    pending_.push_back(cell);
  }
  held_ = false;
  Changed.Invoke();
  Pump();
}

void NotebookQueue::Pump() {
  if (running_ || held_ || pending_.empty()) return;
  running_ = pending_.front();
  pending_.erase(pending_.begin());
  running_->SetState(NotebookCellState::Running);
  Changed.Invoke();
  // A copy: the callback may stop or reset the queue.
  if (cellStarted_) cellStarted_(std::shared_ptr<NotebookCell>(running_));
}

void NotebookQueue::Stop() {
  if (running_) {
    running_->SetState(NotebookCellState::Idle);
    running_.reset();
  }
  held_ = !pending_.empty();
  Changed.Invoke();
}

void NotebookQueue::Resume() {
  if (!held_) return;
  held_ = false;
  Changed.Invoke();
  Pump();
}

void NotebookQueue::Cancel() {
  for (const auto& cell : pending_) cell->SetState(NotebookCellState::Idle);
  pending_.clear();
  held_ = false;
  Changed.Invoke();
}

void NotebookQueue::Reset() {
  if (running_) running_->ClearOutput();
  running_.reset();
  Cancel();
}

}  // namespace tirsane
