#include "tirsane/animation/FrameRequests.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

namespace tirsane {
namespace {

using gfx::Rect;

// The requests are the process's: what earlier tests left (a focused box's blink) falls due and goes.
void TakeWhatOthersLeft() {
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  FrameRequests::TakeDue();
}

// What a frame that starts now must draw, after the requests a case makes: the whole picture unless
// only areas fell due, then their union. Requests not due yet wait for a later frame.
TEST(FrameRequests, AFrameDrawsAnAreaAloneOnlyWhenNothingElseIsDue) {
  const Rect caret = Rect::FromXYWH(10, 20, 4, 18);
  const Rect box = Rect::FromXYWH(100, 40, 200, 30);
  TakeWhatOthersLeft();
  struct Case {
    const char* Name;
    std::function<void()> Ask;
    std::optional<Rect> Drawn;
  };
  const Case cases[] = {
      {"an area", [&] { FrameRequests::WithinArea(0, caret); }, caret},
      {"two areas",
       [&] {
         FrameRequests::WithinArea(0, caret);
         FrameRequests::WithinArea(0, box);
       },
       caret.Union(box)},
      {"an area and the next frame",
       [&] {
         FrameRequests::WithinArea(0, caret);
         FrameRequests::Next();
       },
       std::nullopt},
      {"an area and a timer",
       [&] {
         FrameRequests::WithinArea(0, caret);
         FrameRequests::Within(0);
       },
       std::nullopt},
      {"an area and a timer not due yet",
       [&] {
         FrameRequests::WithinArea(0, caret);
         FrameRequests::Within(0.2);
       },
       caret},
      {"nothing asked (input)", [] {}, std::nullopt},
  };
  for (const Case& c : cases) {
    c.Ask();
    EXPECT_EQ(FrameRequests::TakeDue(), c.Drawn) << c.Name;
    // What the case left for later falls due and goes.
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    FrameRequests::TakeDue();
  }
}

// Until an area falls due the loop may sleep; a frame drawn before then leaves it waiting, and the frame
// that takes it takes it once.
TEST(FrameRequests, AnAreaWaitsUntilItIsDueAndIsTakenOnce) {
  const Rect caret = Rect::FromXYWH(10, 20, 4, 18);
  TakeWhatOthersLeft();
  FrameRequests::WithinArea(0.1, caret);
  const double wait = FrameRequests::BeginSleep();
  FrameRequests::EndSleep();
  EXPECT_GT(wait, 0.05);
  EXPECT_LE(wait, 0.1);
  EXPECT_EQ(FrameRequests::TakeDue(), std::nullopt) << "a frame before it is due draws everything";
  std::this_thread::sleep_for(std::chrono::milliseconds(120));
  EXPECT_EQ(FrameRequests::BeginSleep(), 0);
  FrameRequests::EndSleep();
  EXPECT_EQ(FrameRequests::TakeDue(), caret);
  EXPECT_EQ(FrameRequests::TakeDue(), std::nullopt) << "taken once";
}

}  // namespace
}  // namespace tirsane
