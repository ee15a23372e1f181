#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace modules::chat {

// The workflow designer's undo and redo: snapshots of the graph's JSON text, oldest first. A run of
// edits that share a coalescing key is one step. Used from the main thread only.
class WorkflowHistory {
 public:
  static constexpr std::size_t MaxSnapshots = 100;

  // The snapshot at the index; empty while the history is empty.
  const std::string& Current() const;
  bool CanRedo() const;

  // The history restarts with this one snapshot.
  void Reset(std::string snapshot);
  // The state after an edit; drops whatever could have been redone. An empty key never coalesces.
  void Record(std::string snapshot, const std::string& key);
  // The snapshot to restore, or nothing at either end.
  std::optional<std::string> Undo();
  std::optional<std::string> Redo();

 private:
  std::vector<std::string> snapshots_;
  int index_ = -1;
  // Empty once forgotten: the next edit then starts a new step.
  std::string lastKey_;
};

}  // namespace modules::chat
