#pragma once

#include <functional>
#include <optional>

#include "tirsane/gfx/Rect.h"

namespace tirsane {

// When the window's loop has to draw again. The loop sleeps while nothing changes: an element in
// motion asks for the next frame, a timer for a frame within some time, and a thread that leaves
// something for the frame thread (a posted continuation, a streamed reply, a finished tile) asks so
// the sleeping loop wakes. Process-wide: the application draws one window. Every call is thread-safe.
class FrameRequests {
 public:
  // The next frame is wanted as soon as the display takes one.
  static void Next();
  // A frame is wanted no later than `seconds` from now.
  static void Within(double seconds);
  // A frame is wanted no later than `seconds` from now for a change inside `area` alone, in the
  // surface's pixels (as the canvas's total matrix maps a rectangle): a caret's blink. A frame that
  // nothing else asks for may draw that area only.
  static void WithinArea(double seconds, const gfx::Rect& area);

  // The loop, before it sleeps: how long it may sleep (0 when a frame is wanted now, infinity when
  // nothing asked). Until EndSleep every later request wakes the loop.
  static double BeginSleep();
  static void EndSleep();
  // The loop, as a frame starts: takes every request due by now. The area that frame may draw alone
  // when all that was due were areas (their union); none when it must draw the whole picture.
  static std::optional<gfx::Rect> TakeDue();
  // Called from whichever thread asks while the loop sleeps; it must make the sleep return.
  static void SetWake(std::function<void()> wake);
};

}  // namespace tirsane
