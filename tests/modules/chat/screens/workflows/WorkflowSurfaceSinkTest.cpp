/*
 * Sends workflow runs through a WorkflowSurfaceSink and checks where the calls end up: node states
 * on the canvas, rows in the events pane, trace entries and the calls of the inner sink. Canvas
 * and pane are laid out before they are read, which is what Rows and StateOf are for. One case
 * makes the calls on the test's own thread, the other from worker threads while a scene shows the
 * pane.
 */
#include "modules/chat/screens/workflows/WorkflowSurfaceSink.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "modules/chat/contracts/WorkflowRunState.h"
#include "modules/chat/screens/workflows/WorkflowCanvas.h"
#include "modules/chat/screens/workflows/WorkflowEventsPane.h"
#include "modules/chat/workflows/WorkflowRunFixture.h"
#include "support/HeldClock.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/ElementThreadGuardTestApi.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"

namespace modules::chat {
namespace {

base::DateTime At(int second, int millisecond = 0) {
  const base::DateTime whole(2026, 5, 1, 9, 0, second, base::DateTimeKind::Utc);
  // A tick is 100 nanoseconds, so a millisecond is 10,000 ticks; At(1, 500) is 1.5 seconds after
  // At(0).
  return base::DateTime(whole.Ticks() + std::int64_t{millisecond} * 10'000, base::DateTimeKind::Utc);
}

// Members are built in the order they are declared, so Sink has to come after the canvas, pane and
// inner sink it is given. Its lambdas capture this, so a rig has to stay where it was built.
struct SinkRig {
  base::DateTime Now = At(0);
  std::shared_ptr<WorkflowCanvas> Canvas = std::make_shared<WorkflowCanvas>();
  std::shared_ptr<WorkflowEventsPane> Events = std::make_shared<WorkflowEventsPane>();
  std::vector<WorkflowTraceEvent> Trace;
  // The next sink, which hears every call after the surface has posted.
  std::shared_ptr<workflow_test::RecordingSink> Inner = std::make_shared<workflow_test::RecordingSink>();
  // The clock asks for Now through a lambda, so a test moves time by assigning to it.
  WorkflowSurfaceSink Sink{Canvas, [this](WorkflowTraceEvent entry) { Trace.push_back(std::move(entry)); },
                           Events, Inner, std::make_shared<test_support::HeldClock>([this] { return Now; })};

  // What the events pane shows after its next layout.
  const std::vector<WorkflowEventRow>& Rows() {
    Events->Layout();
    return Events->Rows();
  }
  WorkflowRunState StateOf(const std::string& node) {
    Canvas->Layout();
    for (const auto& n : Canvas->Graph().Nodes)
      if (n->Id == node) return n->RunState;
    // An unknown id also reads as Idle, just like a step that hasn't run.
    return WorkflowRunState::Idle;
  }
};

TEST(WorkflowSurfaceSink, ARunIsMirroredOntoTheDesignerAndPassedOn) {
  SinkRig rig;
  WorkflowGraph graph;
  for (const char* id : {"fetch", "review"}) {
    auto node = std::make_shared<WorkflowGraphNode>();
    node->Id = id;
    graph.Nodes.push_back(node);
  }
  rig.Canvas->SetGraph(graph);

  // Before the start the clock has not begun.
  rig.Sink.Event("queued", WorkflowEventTone::Routing);
  EXPECT_EQ(rig.Rows().back(), (WorkflowEventRow{0, "queued", WorkflowEventTone::Routing}));

  rig.Sink.StartAsync("w1", "Intake", {}).GetResult();
  // Called for its layout, which brings the pane up to date before Streaming is read.
  rig.Rows();
  EXPECT_TRUE(rig.Events->Streaming());
  rig.Now = At(1, 500);
  rig.Sink.StartStepAsync("fetch", "Fetch", {}).GetResult();
  EXPECT_EQ(rig.StateOf("fetch"), WorkflowRunState::Running);
  rig.Now = At(2);
  rig.Sink.FailStepAsync("fetch", "Fetch", "timeout", {}).GetResult();
  rig.Sink.WaitingAsync("review", "Review", {}).GetResult();
  EXPECT_EQ(rig.StateOf("fetch"), WorkflowRunState::Failed);
  EXPECT_EQ(rig.StateOf("review"), WorkflowRunState::Waiting);

  // The start cleared what was shown before it.
  EXPECT_EQ(rig.Rows(), (std::vector<WorkflowEventRow>{
                            {0, "workflow started", WorkflowEventTone::Step},
                            {1.5, "Fetch invoked", WorkflowEventTone::Step},
                            {2, "Fetch failed \u00b7 timeout", WorkflowEventTone::Approval},
                            {2, "Review \u00b7 approval requested", WorkflowEventTone::Approval},
                        }));
  // The early event and the run's start leave no trace entry; the step's start, its failure and
  // the wait do. Entries name a step by its title, not its id.
  ASSERT_EQ(rig.Trace.size(), 3u);
  EXPECT_EQ(rig.Trace[1], (WorkflowTraceEvent{WorkflowTraceKind::StepFailed, "Fetch", "timeout"}));
  EXPECT_EQ(rig.Trace[2],
            (WorkflowTraceEvent{WorkflowTraceKind::Note, "Review", "waiting on you \u2014 Review"}));

  rig.Sink.EndAsync(false, "stopped after 200 steps", std::nullopt, {}).GetResult();
  rig.Rows();
  EXPECT_FALSE(rig.Events->Streaming());
  EXPECT_EQ(rig.Sink.Outcome(),
            (WorkflowSurfaceSink::RunOutcome{false, "stopped after 200 steps", std::nullopt}));
  EXPECT_EQ(rig.Rows().back().Text, "workflow failed at stopped after 200 steps");
  EXPECT_EQ(rig.Inner->Calls(),
            (std::vector<std::string>{"start w1 Intake", "step fetch Fetch", "fail fetch Fetch: timeout",
                                      "wait review Review", "end failed stopped after 200 steps -"}));
}

// A run resumes on whatever thread answered it last; the events pane it reaches is shown on a scene the
// frame thread draws. The run's start, steps and end reach the pane only through what it drains on the
// frame, so the pane changes there and nowhere else.
TEST(WorkflowSurfaceSink, ARunOffTheFrameChangesAShownEventsPaneOnlyOnTheFrame) {
  tirsane::ElementThreadGuardTestApi guard;
  SinkRig rig;
  tirsane::UiScene scene;
  scene.SetDispatcher(std::make_shared<tirsane::FrameDispatcher>());
  scene.SetRoot(rig.Events);
  const auto surface = tirsane::gfx::Surface::Create(400, 300);
  // One frame is drawn before any worker starts, so the pane is already shown when calls arrive
  // from another thread.
  scene.Render(surface->Canvas(), 0.016f);

  // The join comes before the next check, so the worker and the frame thread don't use the rig at
  // the same time.
  std::thread([&] {
    rig.Sink.StartAsync("w1", "Intake", {}).GetResult();
    rig.Sink.StartStepAsync("fetch", "Fetch", {}).GetResult();
  }).join();
  // Checked before the next frame: an empty list means the guard has noted nothing while the
  // worker made its calls.
  EXPECT_EQ(guard.Sentences(), std::vector<std::string>{});
  scene.Render(surface->Canvas(), 0.016f);
  EXPECT_TRUE(rig.Events->Streaming());
  EXPECT_EQ(rig.Events->Rows().size(), 2u);

  std::thread([&] { rig.Sink.EndAsync(true, std::nullopt, std::nullopt, {}).GetResult(); }).join();
  EXPECT_EQ(guard.Sentences(), std::vector<std::string>{});
  scene.Render(surface->Canvas(), 0.016f);
  EXPECT_FALSE(rig.Events->Streaming());
  // back() needs a non-empty list, so a wrong count ends the test before it is called.
  ASSERT_EQ(rig.Events->Rows().size(), 3u);
  EXPECT_EQ(rig.Events->Rows().back().Text, "workflow completed");
}

}  // namespace
}  // namespace modules::chat
