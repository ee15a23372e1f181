/*
 * Drives a guard that stands between a scene and its window, so that a fault in drawing or in an
 * input handler is reported instead of ending the program. The fixture's root block throws
 * whatever fault a test sets, and the guard's reporter collects the text. Repeats of one fault are
 * reported once, and the canvas is restored after each failed frame. Running out of memory is the
 * exception: it goes on to the caller.
 */
#include "host/window/FrameGuard.h"

#include <gtest/gtest.h>

#include <new>

#include "base/Exceptions.h"
#include "host/window/RecordingBlock.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"

namespace host {
namespace {

using testing::RecordingBlock;

// Tests switch between good and failing frames by setting or clearing the fault, while the scene
// and the guard stay the same, so what the guard remembers carries over from frame to frame.
struct FrameGuardTest : ::testing::Test {
  FrameGuardTest() {
    root->onDraw = [this](tirsane::gfx::Canvas& canvas) {
      if (!fault) return;
      // A fault half-way through drawing, with canvas state pushed that nobody pops.
      canvas.Save();
      canvas.Translate(5, 5);
      canvas.SaveLayer(128);
      fault();
    };
    scene.SetRoot(root);
  }

  std::unique_ptr<tirsane::gfx::Surface> surface = tirsane::gfx::Surface::Create(20, 20);
  std::shared_ptr<RecordingBlock> root =
      std::make_shared<RecordingBlock>(0xFF00FF00, tirsane::gfx::Rect::FromXYWH(0, 0, 20, 20));
  tirsane::UiScene scene;
  // Empty means the frame draws normally. When set, it is called from inside the root's drawing
  // and is expected to throw.
  std::function<void()> fault;
  std::vector<std::string> reports;
  FrameGuard guard{[this](std::exception_ptr e) { reports.push_back(base::ExceptionToString(e)); }};
};

TEST_F(FrameGuardTest, AFaultEveryFrameIsReportedOnceAndTheCanvasIsCleanForTheNextFrame) {
  auto& canvas = surface->Canvas();
  EXPECT_TRUE(guard.Render(scene, canvas, 0.016f));

  fault = [] { throw base::InvalidOperationException("boom"); };
  // The failing draw leaves a Save and a SaveLayer open and a shift of 5, 5. Without the guard's
  // clean-up the count would grow by two a frame and the matrix would not return to identity.
  int before = canvas.SaveCount();
  for (int frame = 0; frame < 5; ++frame) {
    EXPECT_FALSE(guard.Render(scene, canvas, 0.016f));
    EXPECT_EQ(canvas.SaveCount(), before);
    EXPECT_TRUE(canvas.TotalMatrix() == tirsane::gfx::Matrix::Identity());
  }
  EXPECT_EQ(reports, std::vector<std::string>{"System.InvalidOperationException: boom"});

  // With the fault gone the same guard draws again: an earlier failure does not stop later frames.
  fault = nullptr;
  EXPECT_TRUE(guard.Render(scene, canvas, 0.016f));
  EXPECT_EQ(surface->ReadPixel(10, 10), tirsane::gfx::Color(0xFF00FF00));
}

TEST_F(FrameGuardTest, TypeAndMessageTellFaultsApart) {
  // The rows share one guard, so their order matters: the second "a" goes unreported only because
  // the first came before it.
  struct Case {
    std::exception_ptr fault;
    bool reported;
  };
  const Case cases[] = {
      {std::make_exception_ptr(base::InvalidOperationException("a")), true},
      {std::make_exception_ptr(base::InvalidOperationException("a")), false},
      {std::make_exception_ptr(base::InvalidOperationException("b")),
       true},  // the message is part of the key
      {std::make_exception_ptr(base::FormatException("a")), true},
      {std::make_exception_ptr(std::runtime_error("a")), true},
      {std::make_exception_ptr(std::runtime_error("a")), false},
      {std::make_exception_ptr(42), true},
      {std::make_exception_ptr(7), false},  // nothing tells two non-exceptions apart
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // Reports pile up over the rows, so each row is judged by the growth, which is 1 for a new
    // fault and 0 for a known one.
    std::size_t before = reports.size();
    guard.Report(cases[i].fault);
    EXPECT_EQ(reports.size() - before, cases[i].reported ? 1u : 0u) << "case " << i;
  }
  EXPECT_EQ(FrameGuard::FaultKey(std::make_exception_ptr(base::FormatException("x"))),
            "System.FormatException|x|");
}

TEST_F(FrameGuardTest, AReporterThatThrowsIsSwallowed) {
  int calls = 0;
  FrameGuard throwing([&](std::exception_ptr) {
    ++calls;
    throw std::runtime_error("reporter broke");
  });
  fault = [] { throw base::IOException("disk"); };
  EXPECT_FALSE(throwing.Render(scene, surface->Canvas(), 0));
  // The second frame fails in the same way, yet the count stays at 1: the fault is remembered even
  // though the reporter threw while handling it.
  EXPECT_FALSE(throwing.Render(scene, surface->Canvas(), 0));
  EXPECT_EQ(calls, 1);
}

TEST_F(FrameGuardTest, RunningOutOfMemoryIsNotCaught) {
  fault = [] { throw std::bad_alloc(); };
  // Unlike the other faults, this one leaves Render as an exception rather than as a false result,
  // and the reporter never hears of it.
  EXPECT_THROW(guard.Render(scene, surface->Canvas(), 0), std::bad_alloc);
  EXPECT_TRUE(reports.empty());
}

TEST_F(FrameGuardTest, TheDefaultReporterWritesOneLineToStandardError) {
  // Built without a reporter, the guard writes to standard error itself. Two equal faults follow,
  // and one line is expected.
  FrameGuard quiet;
  fault = [] { throw base::ArgumentException("Bad width.", "width"); };
  ::testing::internal::CaptureStderr();
  quiet.Render(scene, surface->Canvas(), 0);
  quiet.Render(scene, surface->Canvas(), 0);
  // The program's sentence: the parameter a refusal names is the program's own.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[Tirsane] A frame could not be drawn: Bad width.\n");
  ::testing::internal::CaptureStderr();
  quiet.Input(std::make_exception_ptr(base::IOException("The profile was moved.")));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "[Tirsane] An input could not be handled: The profile was moved.\n");
}

TEST_F(FrameGuardTest, AnInputHandlersFaultIsReportedAndOnlyRunningOutOfMemoryGoesOn) {
  // A null pointer means that no handler failed, so it adds no report. Of the two equal faults
  // after it, one is reported.
  guard.Input(nullptr);
  guard.Input(std::make_exception_ptr(base::IOException("The profile was moved.")));
  guard.Input(std::make_exception_ptr(base::IOException("The profile was moved.")));
  EXPECT_EQ(reports, std::vector<std::string>{"System.IO.IOException: The profile was moved."});
  EXPECT_THROW(guard.Input(std::make_exception_ptr(std::bad_alloc())), std::bad_alloc);
}

}  // namespace
}  // namespace host
