#pragma once

#include <functional>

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

  // The loop, before it sleeps: how long it may sleep (0 when a frame is wanted now, infinity when
  // nothing asked). Clears the requests it reports as due now; until EndSleep every later request wakes the
  // loop.
  static double BeginSleep();
  static void EndSleep();
  // Called from whichever thread asks while the loop sleeps; it must make the sleep return.
  static void SetWake(std::function<void()> wake);
};

}  // namespace tirsane
