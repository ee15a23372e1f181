/*
 * Checks the step that draws a scene into a surface of the framebuffer's size. Each call to Render
 * takes the logical size, the framebuffer size, the elapsed time and a callback that is told the
 * logical size before the scene is drawn. The tests read pixels back to check the scaling, and
 * look at when the surface is replaced and what a failed frame leaves behind. The last one follows
 * awaited work back to the thread that renders.
 */
#include "host/window/WindowFrame.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "base/Task.h"

#include "host/window/FrameGuard.h"
#include "host/window/RecordingBlock.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace host {
namespace {

using testing::RecordingBlock;
using tirsane::gfx::Color;
using tirsane::gfx::Rect;

struct WindowFrameTest : ::testing::Test {
  WindowFrameTest() {
    root->AddChild(block);
    scene.SetRoot(root);
  }

  std::shared_ptr<RecordingBlock> root =
      std::make_shared<RecordingBlock>(0x00000000, Rect::FromXYWH(0, 0, 40, 30));
  std::shared_ptr<RecordingBlock> block =
      std::make_shared<RecordingBlock>(0xFF10A040, Rect::FromXYWH(10, 10, 10, 10));
  tirsane::UiScene scene;
  // Faults are dropped here, so a test learns of a failed frame from Render's result alone.
  FrameGuard guard{[](std::exception_ptr) {}};
  WindowFrame frame;
};

TEST_F(WindowFrameTest, AHighDensityFramebufferScalesTheLogicalScene) {
  std::vector<std::pair<float, float>> sizes;
  // The framebuffer is twice the logical size each way, 80 / 40 and 60 / 30, so drawing is scaled
  // by 2. The callback still gets 40 by 30.
  ASSERT_TRUE(frame.Render(scene, guard, 40, 30, 80, 60, 0.016f,
                           [&](float w, float h) { sizes.emplace_back(w, h); }));
  EXPECT_EQ(sizes, (std::vector<std::pair<float, float>>{{40, 30}}));
  auto* surface = frame.Surface();
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->Width(), 80);
  EXPECT_EQ(surface->Height(), 60);
  // The block covers logical 10..20, physical 20..40.
  const Color background = tirsane::Theme::Current()->Colors.AppBackground;
  EXPECT_EQ(surface->ReadPixel(19, 19), background);
  EXPECT_EQ(surface->ReadPixel(20, 20), Color(0xFF10A040));
  EXPECT_EQ(surface->ReadPixel(39, 39), Color(0xFF10A040));
  EXPECT_EQ(surface->ReadPixel(40, 40), background);
  // The scene still thinks in logical pixels.
  EXPECT_EQ(block->Bounds(), Rect::FromXYWH(10, 10, 10, 10));
  // One is the count of a canvas with nothing pushed, so the scale set for this frame has been
  // taken off again.
  EXPECT_EQ(surface->Canvas().SaveCount(), 1);
}

TEST_F(WindowFrameTest, TheSurfaceIsKeptUntilTheFramebufferChangesSize) {
  frame.Render(scene, guard, 40, 30, 40, 30, 0, {});
  auto* first = frame.Surface();
  frame.Render(scene, guard, 40, 30, 40, 30, 0, {});
  // The same pointer shows that a frame of unchanged size reuses the surface. Changing the
  // framebuffer's width to 50 then brings a surface of the new size.
  EXPECT_EQ(frame.Surface(), first);
  frame.Render(scene, guard, 50, 30, 50, 30, 0, {});
  EXPECT_EQ(frame.Surface()->Width(), 50);

  // Minimised: both sizes empty, nothing is drawn and the scene is not asked.
  bool asked = false;
  // An empty frame counts as success, not as a fault, and the surface of the last real size stays
  // in place.
  EXPECT_TRUE(frame.Render(scene, guard, 0, 0, 0, 0, 0, [&](float, float) { asked = true; }));
  EXPECT_FALSE(asked);
  EXPECT_EQ(frame.Surface()->Width(), 50);
}

TEST_F(WindowFrameTest, AFailingFrameLeavesTheCanvasReadyForTheNext) {
  // Fails with a Save and a further scale of 3 still on the canvas. If they leaked, the next frame
  // would not put the block at 20..40, where the pixels at 39 and 41 look for its edge.
  block->onDraw = [](tirsane::gfx::Canvas& canvas) {
    canvas.Save();
    canvas.Scale(3);
    throw std::runtime_error("half drawn");
  };
  EXPECT_FALSE(frame.Render(scene, guard, 40, 30, 80, 60, 0, {}));
  EXPECT_EQ(frame.Surface()->Canvas().SaveCount(), 1);
  block->onDraw = nullptr;
  EXPECT_TRUE(frame.Render(scene, guard, 40, 30, 80, 60, 0, {}));
  EXPECT_EQ(frame.Surface()->ReadPixel(39, 39), Color(0xFF10A040));
  EXPECT_EQ(frame.Surface()->ReadPixel(41, 41), tirsane::Theme::Current()->Colors.AppBackground);
}

}  // namespace
}  // namespace host

namespace host {
namespace {

// The task is taken by value, so the coroutine keeps its own handle while suspended. The thread id
// is a reference, so the caller's variable must outlive the wait.
base::Task<> AwaitThenNote(base::Task<int> arriving, std::thread::id& resumedOn) {
  co_await arriving;
  resumedOn = std::this_thread::get_id();
}

// The size callback runs before the scene's own entry, on the first frame too (drawn ahead of the
// window's loop): what it starts and awaits comes back to the frame, not to the thread that answered.
TEST_F(WindowFrameTest, WorkTheSizeCallbackStartsResumesOnTheFrame) {
  // Made on the test's own thread, which therefore owns it and must also be the one that renders.
  scene.SetDispatcher(std::make_shared<tirsane::FrameDispatcher>());
  base::TaskCompletionSource<int> answer;
  std::thread::id resumedOn;
  base::Task<> started;
  frame.Render(scene, guard, 40, 30, 40, 30, 0, [&](float, float) {
    // Starts the work once, even if the callback is called again. It suspends here because the
    // answer has not been set yet.
    if (started.IsNull()) started = AwaitThenNote(answer.GetTask(), resumedOn);
  });
  // The answer comes from another thread, which has ended before the loop begins. Had the work
  // resumed there, the id would already be set to that thread's, the loop would be skipped and the
  // last check would fail.
  std::thread([&] { answer.SetResult(1); }).join();
  // A default id means not resumed yet. Each turn renders a frame to give the work its chance to
  // resume, and the limit of 2000 turns makes a lost continuation fail the test instead of hanging
  // it.
  for (int turn = 0; turn < 2000 && resumedOn == std::thread::id(); ++turn) {
    frame.Render(scene, guard, 40, 30, 40, 30, 0, {});
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace host
