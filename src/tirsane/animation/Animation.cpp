#include "tirsane/animation/Animation.h"

#include <cmath>

#include "tirsane/animation/FrameRequests.h"

namespace tirsane {

gfx::Color Animation::Lerp(gfx::Color from, gfx::Color to, float t) {
  if (!(t > 0)) t = 0;  // NaN counts as 0
  if (t > 1) t = 1;
  auto mix = [t](std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(static_cast<int>(a + (static_cast<float>(b) - a) * t));
  };
  return gfx::Color::FromArgb(mix(from.Alpha(), to.Alpha()), mix(from.Red(), to.Red()),
                              mix(from.Green(), to.Green()), mix(from.Blue(), to.Blue()));
}

float Animation::EaseTowards(float value, float target, float elapsedSeconds, float durationSeconds) {
  if (!(durationSeconds > 0)) return target;
  float next = target + (value - target) * std::exp(-4.6f * elapsedSeconds / durationSeconds);
  // Still on its way (further than a colour step or a hundredth of a pixel per unit): one more frame.
  if (std::fabs(next - target) > 1e-3f) FrameRequests::Next();
  return next;
}

}  // namespace tirsane
