#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/Event.h"
#include "tirsane/data/NotebookCell.h"

namespace tirsane {

// The run order of a notebook's code cells: queued, started one at a time, held, resumed, cancelled or
// reset. Finishing a run is the owner's business (CellStarted is where a runner attaches). Main thread.
class NotebookQueue {
 public:
  using CellList = std::vector<std::shared_ptr<NotebookCell>>;
  using CellStartedFunction = std::function<void(const std::shared_ptr<NotebookCell>&)>;

  // Queued cells in run order, no duplicates.
  const CellList& PendingCells() const { return pending_; }
  const std::shared_ptr<NotebookCell>& RunningCell() const { return running_; }
  // Stopped with cells still pending: nothing starts until Resume or a new Enqueue.
  bool Held() const { return held_; }
  bool HasQueue() const { return running_ != nullptr || !pending_.empty(); }
  const CellStartedFunction& CellStarted() const { return cellStarted_; }
  void SetCellStarted(CellStartedFunction value) { cellStarted_ = std::move(value); }

  // Raised after every change the operations make.
  base::Event<> Changed;

  // Queues the code cells in order, skipping the running cell and cells already pending.
  void Enqueue(const CellList& cells);
  // Returns the running cell to Idle and holds what is still pending; starts nothing.
  void Stop();
  void Resume();
  // Drops every pending cell; a running cell keeps running.
  void Cancel();
  // Clears the running cell's output, then cancels.
  void Reset();
  // Starts the next pending cell unless one runs or the queue is held.
  void Pump();

 private:
  CellList pending_;
  std::shared_ptr<NotebookCell> running_;
  bool held_ = false;
  CellStartedFunction cellStarted_;
};

}  // namespace tirsane
