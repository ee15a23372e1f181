#pragma once

#include <cstdint>

namespace tirsane::gfx {

// What a frame did, counted where the work is done: a page whose counts grow with what is stored, not
// with what is shown, is found by a test rather than by a user. Counted per thread, so that a pool's text
// measuring is not the frame's; a few increments a frame cost nothing against the drawing they count.
struct FrameWork {
  // Elements placed by their parent's layout (or sizing themselves).
  std::uint64_t Placed = 0;
  // Elements that drew (visible, with an area).
  std::uint64_t Drawn = 0;
  // Text runs measured or drawn, and of those the runs shaped anew.
  std::uint64_t TextRuns = 0;
  std::uint64_t Shaped = 0;
  // Rectangles, paths, lines and images drawn.
  std::uint64_t Paths = 0;

  bool operator==(const FrameWork&) const = default;

  // This thread's count since the last Take.
  static FrameWork& Counting();
  // The count so far, started again from nothing.
  static FrameWork Take();
};

}  // namespace tirsane::gfx
