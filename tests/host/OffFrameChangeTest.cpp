#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "tirsane/controls/TextBlock.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/ElementThreadGuardTestApi.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"

namespace host {
namespace {

// Every test executable's main makes a guard sentence the failure of the test during which it was said,
// in the optimised build too, where the guard alone would print a line and carry on.
struct DrawnText {
  tirsane::UiScene scene;
  std::shared_ptr<tirsane::TextBlock> text = std::make_shared<tirsane::TextBlock>();
  DrawnText() {
    scene.SetDispatcher(std::make_shared<tirsane::FrameDispatcher>());
    text->SetText("drawn");
    scene.SetRoot(text);
    auto surface = tirsane::gfx::Surface::Create(80, 30);
    scene.Render(surface->Canvas(), 0.016f);
  }
};

TEST(OffFrameChange, ADrawnTextChangedFromAnotherThreadFailsTheRunningTest) {
  DrawnText drawn;
  EXPECT_NONFATAL_FAILURE_ON_ALL_THREADS(std::thread([&] { drawn.text->SetText("late"); }).join(),
                                         "TextBlock::SetText ran on thread");
  // On the drawing thread the same change says nothing.
  drawn.text->SetText("on the frame");
}

// Without a handler an optimised build carries on after a change off the frame: it names each kind of
// element and member once on standard error, and a repeat makes no sentence at all.
TEST(OffFrameChange, AnOptimisedBuildNamesEachDistinctChangeOnce) {
#ifndef NDEBUG
  GTEST_SKIP() << "a debug build stops at the first change";
#else
  DrawnText drawn;
  auto previous = tirsane::ElementThreadGuardTestApi::Exchange(nullptr);
  ::testing::internal::CaptureStderr();
  std::thread([&] {
    for (int i = 0; i < 3; ++i) {
      drawn.text->SetText("late");
      drawn.text->SetIsVisible(true);
    }
  }).join();
  const std::string said = ::testing::internal::GetCapturedStderr();
  tirsane::ElementThreadGuardTestApi::Exchange(std::move(previous));
  auto count = [&](const std::string& what) {
    std::size_t n = 0;
    for (auto at = said.find(what); at != std::string::npos; at = said.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("TextBlock::SetText ran"), 1u) << said;
  EXPECT_EQ(count("TextBlock::SetIsVisible ran"), 1u) << said;
#endif
}

}  // namespace
}  // namespace host
