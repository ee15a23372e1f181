#pragma once

#include "tirsane/gfx/Color.h"

namespace tirsane {

// The small functions the toolkit's time-based visuals share. Animations advance in element updates
// with the frame's elapsed time; there are no timers.
class Animation {
 public:
  // Channel-wise from `from` (t = 0) to `to` (t = 1); t is clamped, channels truncate towards zero.
  static gfx::Color Lerp(gfx::Color from, gfx::Color to, float t);
  // One update of an eased value: target + (value − target) × e^(−4.6 × elapsed ÷ duration), so it
  // covers 99 % of the way in `duration`; a duration of 0 or less jumps to the target.
  static float EaseTowards(float value, float target, float elapsedSeconds, float durationSeconds);
};

}  // namespace tirsane
