/*
 * Exercises the run queue of a notebook without any view, by checking cell states, the pending
 * list and the number of Changed events. Enqueue on an idle queue starts the first cell at once,
 * so the tests reach a running state with a single call. From there Stop, Resume, Cancel and Reset
 * are told apart by what they do to the running cell and to the pending ones.
 */
#include "tirsane/data/NotebookQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tirsane {
namespace {

using State = NotebookCellState;
using CellPtr = std::shared_ptr<NotebookCell>;

CellPtr Cell(NotebookCellKind kind = NotebookCellKind::Code) {
  auto cell = std::make_shared<NotebookCell>();
  cell->SetKind(kind);
  return cell;
}

TEST(NotebookQueueTest, GutterMarks) {
  struct Case {
    NotebookCellKind kind;
    State state;
    std::optional<int> count;
    const char* mark;
  };
  // Running wins over a stored count and shows a star. The count appears in the Done state, so a
  // queued cell that ran before shows an empty mark, and Markdown has no mark in any state.
  const Case cases[] = {
      {NotebookCellKind::Markdown, State::Running, 3, ""},
      {NotebookCellKind::Code, State::Running, 3, "[*]"},
      {NotebookCellKind::Code, State::Done, 7, "[7]"},
      {NotebookCellKind::Code, State::Done, std::nullopt, "[ ]"},
      {NotebookCellKind::Code, State::Queued, 2, "[ ]"},
      {NotebookCellKind::Code, State::Idle, std::nullopt, "[ ]"},
  };
  for (const Case& c : cases) {
    auto cell = Cell(c.kind);
    cell->SetState(c.state);
    cell->SetExecutionCount(c.count);
    EXPECT_EQ(cell->GutterMark(), c.mark);
  }
}

TEST(NotebookQueueTest, EnqueueSkipsMarkdownDuplicatesAndTheRunningCell) {
  NotebookQueue queue;
  auto running = Cell();
  queue.Enqueue({running});
  ASSERT_EQ(queue.RunningCell(), running);
  auto markdown = Cell(NotebookCellKind::Markdown);
  auto code = Cell();
  // Of four entries one is accepted: the Markdown cell cannot run, the second code entry is
  // already pending and the last is the running cell.
  queue.Enqueue({markdown, code, code, running});
  EXPECT_EQ(queue.PendingCells(), std::vector<CellPtr>{code});
  EXPECT_EQ(code->State(), State::Queued);
  EXPECT_EQ(markdown->State(), State::Idle);
  EXPECT_EQ(running->State(), State::Running);
}

TEST(NotebookQueueTest, StopHoldsAndResumeStartsTheNext) {
  NotebookQueue queue;
  int changes = 0;
  std::vector<CellPtr> started;
  // The handle must stay in a named variable, since the subscription lasts as long as it does.
  auto sub = queue.Changed.SubscribeScoped([&] { ++changes; });
  queue.SetCellStarted([&](const CellPtr& cell) { started.push_back(cell); });
  auto a = Cell(), b = Cell(), c = Cell();

  queue.Enqueue({a, b, c});
  EXPECT_EQ(changes, 2);  // the enqueue, then the start
  EXPECT_EQ(started, std::vector<CellPtr>{a});
  EXPECT_EQ(a->State(), State::Running);

  queue.Stop();
  EXPECT_EQ(changes, 3);
  // The stopped cell goes back to Idle and is not put back in the queue; b and c stay pending.
  EXPECT_EQ(a->State(), State::Idle);
  EXPECT_EQ(queue.RunningCell(), nullptr);
  EXPECT_TRUE(queue.Held());
  EXPECT_TRUE(queue.HasQueue());

  queue.Resume();
  // Two more events, one for releasing the hold and one for starting b.
  EXPECT_EQ(changes, 5);
  EXPECT_EQ(queue.RunningCell(), b);
  EXPECT_EQ(started, (std::vector<CellPtr>{a, b}));
  queue.Resume();
  EXPECT_EQ(changes, 5);  // not held: nothing happens

  // Cancel drops the pending cells and leaves the running one alone, unlike Reset.
  queue.Cancel();
  EXPECT_EQ(queue.RunningCell(), b);
  EXPECT_TRUE(queue.PendingCells().empty());
  EXPECT_EQ(c->State(), State::Idle);
}

TEST(NotebookQueueTest, ResetClearsTheRunningCell) {
  NotebookQueue queue;
  auto a = Cell(), b = Cell();
  queue.Enqueue({a, b});
  // The enqueue has already started a, so these values stand for a run that is partly done.
  a->Outputs().push_back({"partial", false});
  a->SetExecutionCount(4);
  a->SetDuration(std::chrono::milliseconds(12));
  queue.Reset();
  EXPECT_FALSE(queue.HasQueue());
  EXPECT_TRUE(a->Outputs().empty());
  EXPECT_FALSE(a->ExecutionCount());
  EXPECT_FALSE(a->Duration());
  EXPECT_EQ(a->State(), State::Idle);
  EXPECT_EQ(b->State(), State::Idle);
}

TEST(NotebookQueueTest, HarmlessCallsStillAnnounceThemselves) {
  NotebookQueue queue;
  int changes = 0;
  auto sub = queue.Changed.SubscribeScoped([&] { ++changes; });
  queue.Stop();
  queue.Cancel();
  queue.Reset();
  queue.Resume();
  // Stop, Cancel and Reset raise one event each even with nothing to do; Resume on a queue that is
  // not held adds none.
  EXPECT_EQ(changes, 3);
  EXPECT_FALSE(queue.Held());
}

}  // namespace
}  // namespace tirsane
