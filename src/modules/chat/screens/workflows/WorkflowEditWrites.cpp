/*
 * Turns each queued graph into a cut snapshot on the pool and lands the results on the frame in
 * queue order. Add and WhenLanded append to one deque and start a single WriteInOrder task that
 * works from its front, while Settle empties the same deque on the spot. The coroutine holds the
 * shared block itself, and the deque has no lock, so it is touched on the frame only.
 */
#include "modules/chat/screens/workflows/WorkflowEditWrites.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "modules/chat/contracts/WorkflowGraph.h"
#include "modules/chat/workflows/WorkflowGraphSnapshot.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::chat {

WorkflowEditWrites::WorkflowEditWrites(std::shared_ptr<tirsane::FrameDispatcher> dispatcher, Landing land,
                                       Tracker track)
    : shared_(std::make_shared<Shared>()), track_(std::move(track)) {
  shared_->dispatcher = std::move(dispatcher);
  shared_->land = std::move(land);
}

void WorkflowEditWrites::Add(std::shared_ptr<const WorkflowGraph> graph, std::string key) {
  shared_->waiting.push_back(std::make_shared<const Edit>(Edit{std::move(graph), std::move(key), {}}));
  Start();
}

void WorkflowEditWrites::WhenLanded(std::function<void()> then) {
  if (shared_->waiting.empty()) {
    then();
    return;
  }
  shared_->waiting.push_back(std::make_shared<const Edit>(Edit{nullptr, {}, std::move(then)}));
  Start();
}

void WorkflowEditWrites::Start() {
  // One task serves the whole deque: an entry added while it runs is met by its loop, and a second
  // task would break the landing order.
  if (shared_->writing) return;
  shared_->writing = true;
  base::Task<> writing = WriteInOrder(shared_);
  if (track_) track_(std::move(writing));
}

void WorkflowEditWrites::Settle() {
  while (!shared_->waiting.empty()) {
    // Taken off before it lands, so a callback that comes back to this queue does not meet the
    // same entry again.
    const std::shared_ptr<const Edit> edit = std::move(shared_->waiting.front());
    shared_->waiting.pop_front();
    if (edit->Graph)
      shared_->land(WorkflowHistory::CutOf(WorkflowGraphSnapshot::Write(*edit->Graph)), edit->Key);
    else if (edit->Then)
      edit->Then();
  }
}

bool WorkflowEditWrites::Pending() const {
  return std::any_of(shared_->waiting.begin(), shared_->waiting.end(),
                     [](const std::shared_ptr<const Edit>& edit) { return edit->Graph != nullptr; });
}

// Starts on the frame and comes back to it after each write: the queue is the frame's alone.
base::Task<> WorkflowEditWrites::WriteInOrder(std::shared_ptr<Shared> shared) {
  std::exception_ptr failed;
  while (!shared->waiting.empty()) {
    const std::shared_ptr<const Edit> edit = shared->waiting.front();
    if (!edit->Graph) {
      // On the frame here: the first turn starts there and every later one comes back to it.
      shared->waiting.pop_front();
      if (edit->Then) edit->Then();
      continue;
    }
    WorkflowHistory::Cut snapshot;
    bool written = false;
    try {
      base::Task<WorkflowHistory::Cut> writing = base::Run(
          [graph = edit->Graph] { return WorkflowHistory::CutOf(WorkflowGraphSnapshot::Write(*graph)); });
      snapshot = co_await writing.Take();
      written = true;
    } catch (...) {
      // Kept rather than thrown here, so the edits behind this one are still written; the last
      // failure is rethrown at the end.
      failed = std::current_exception();
    }
    // The switch must come before the deque is read again. Holding the edit keeps its address from
    // being reused, so the pointer comparison below is exact.
    co_await tirsane::FrameSwitchAwaitable(shared->dispatcher);
    // Settled meanwhile: the frame wrote it itself.
    if (shared->waiting.empty() || shared->waiting.front() != edit) continue;
    shared->waiting.pop_front();
    if (written) shared->land(std::move(snapshot), edit->Key);
  }
  // Cleared before the rethrow, so the next Add can start a new task after a failure.
  shared->writing = false;
  if (failed) std::rethrow_exception(failed);
}

}  // namespace modules::chat
