#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tirsane/data/NotebookCellKind.h"
#include "tirsane/data/NotebookCellState.h"
#include "tirsane/data/NotebookOutput.h"

namespace tirsane {

// One cell of a notebook: code or Markdown source with output lines. Cells have identity (the queue and
// the notebook compare them by reference), so they live in shared_ptr.
class NotebookCell {
 public:
  const std::string& Source() const { return source_; }
  void SetSource(std::string value) { source_ = std::move(value); }
  // The list itself is the owner's to fill.
  std::vector<NotebookOutput>& Outputs() { return outputs_; }
  const std::vector<NotebookOutput>& Outputs() const { return outputs_; }
  NotebookCellKind Kind() const { return kind_; }
  void SetKind(NotebookCellKind value) { kind_ = value; }
  // Set by the queue, and by the owner when a run completes.
  NotebookCellState State() const { return state_; }
  void SetState(NotebookCellState value) { state_ = value; }
  const std::optional<std::int32_t>& ExecutionCount() const { return executionCount_; }
  void SetExecutionCount(std::optional<std::int32_t> value) { executionCount_ = value; }
  // The last run's duration, kept for the owner.
  const std::optional<std::chrono::milliseconds>& Duration() const { return duration_; }
  void SetDuration(std::optional<std::chrono::milliseconds> value) { duration_ = value; }

  bool IsRunnable() const { return kind_ == NotebookCellKind::Code; }
  // "" for Markdown, "[*]" while running, "[n]" once done with a count, else "[ ]".
  std::string GutterMark() const;
  // Empties the outputs and returns the cell to Idle with no count and no duration.
  void ClearOutput();

 private:
  std::string source_;
  std::vector<NotebookOutput> outputs_;
  NotebookCellKind kind_ = NotebookCellKind::Code;
  NotebookCellState state_ = NotebookCellState::Idle;
  std::optional<std::int32_t> executionCount_;
  std::optional<std::chrono::milliseconds> duration_;
};

}  // namespace tirsane
