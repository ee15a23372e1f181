/*
 * Runs a table of requested sizes and work areas through WindowPlacement::Fit and compares each
 * resulting position and size with the expected one.
 */
#include "host/window/WindowPlacement.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(WindowPlacement, AWindowFitsTheWorkArea) {
  const struct {
    const char* Case;
    int Width, Height;
    // Both are x, y, width, height. At an inset of 50, a 1000 by 680 window would overrun 1024 by
    // 700, so it moves to 1024 - 1000 = 24 and 700 - 680 = 20.
    WindowPlacement WorkArea, Expected;
  } cases[] = {
      {"room to spare", 1280, 820, {0, 0, 1920, 1080}, {50, 50, 1280, 820}},
      {"a screen smaller than the window", 1280, 820, {0, 0, 1024, 700}, {0, 0, 1024, 700}},
      {"a little room: moved in, not cut", 1000, 680, {0, 0, 1024, 700}, {24, 20, 1000, 680}},
      {"a panel on top and one on the left", 1280, 820, {64, 32, 1216, 768}, {64, 32, 1216, 768}},
      {"a second monitor to the right", 800, 600, {1920, 0, 1280, 1024}, {1970, 50, 800, 600}},
      {"only too wide", 1280, 500, {0, 0, 1024, 768}, {0, 50, 1024, 500}},
      {"the monitor could not be asked", 1280, 820, {0, 0, 0, 0}, {50, 50, 1280, 820}},
      {"a work area of no height", 1280, 820, {0, 0, 1024, -5}, {50, 50, 1280, 820}},
      {"no size asked for", 0, -3, {0, 0, 1024, 700}, {50, 50, 1, 1}},
  };
  // EXPECT_EQ lets the remaining rows run after a mismatch.
  for (const auto& c : cases)
    EXPECT_EQ(WindowPlacement::Fit(c.Width, c.Height, c.WorkArea), c.Expected) << c.Case;
}

}  // namespace
}  // namespace host
