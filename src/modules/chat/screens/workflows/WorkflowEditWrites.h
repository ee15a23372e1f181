#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "base/Task.h"
#include "modules/chat/services/WorkflowHistory.h"

namespace tirsane {
class FrameDispatcher;
}

namespace modules::chat {

class WorkflowGraph;

// The snapshots of the designer's edits of a large canvas: each is written on the pool from a copy of
// the graph the edit left, and handed to the frame in the order of the edits, where the history and the
// draft take it. An edit's snapshot reaches the frame within the task the tracker is given, so a close
// that waits for the module's work keeps it. Frame thread only; Add needs the frame's dispatcher, to
// come back to.
class WorkflowEditWrites {
 public:
  // On the frame: the snapshot of one edit, cut for the history, with the edit's coalescing key.
  using Landing = std::function<void(WorkflowHistory::Cut snapshot, const std::string& key)>;
  using Tracker = std::function<void(base::Task<>)>;

  WorkflowEditWrites(std::shared_ptr<tirsane::FrameDispatcher> dispatcher, Landing land, Tracker track = {});

  void Add(std::shared_ptr<const WorkflowGraph> graph, std::string key);
  // Runs `then` on the frame once every edit added before it has landed: at once when none waits.
  void WhenLanded(std::function<void()> then);
  // Lands every edit still waiting, those the pool has not handed back written here: called before
  // whatever reads or replaces what they land in (an undo, a save, another workflow opened).
  void Settle();
  // Whether an edit waits to land.
  bool Pending() const;

 private:
  // An edit to write, or with no graph what runs once the edits before it have landed.
  struct Edit {
    std::shared_ptr<const WorkflowGraph> Graph;
    std::string Key;
    std::function<void()> Then;
  };
  struct Shared {
    std::shared_ptr<tirsane::FrameDispatcher> dispatcher;
    Landing land;
    std::deque<std::shared_ptr<const Edit>> waiting;
    bool writing = false;
  };

  static base::Task<> WriteInOrder(std::shared_ptr<Shared> shared);
  void Start();

  std::shared_ptr<Shared> shared_;
  Tracker track_;
};

}  // namespace modules::chat
