/*
 * Turns a track's keys into one value by finding the pair around the time and blending with the
 * earlier key's easing.
 */
#include "markup/documents/AnimationTrack.h"

namespace markup {

namespace {

float Shape(std::int32_t easing, float u) {
  switch (static_cast<AnimationEasing>(easing)) {
    case AnimationEasing::EaseIn:
      return u * u;
    case AnimationEasing::EaseOut:
      return 1 - (1 - u) * (1 - u);
    case AnimationEasing::EaseInOut:
      return u * u * (3 - 2 * u);
    default:
      return u;
  }
}

}  // namespace

float AnimationTrack::Evaluate(float time, float fallback) const {
  if (Keys.empty()) return fallback;
  if (time <= Keys.front().Time) return Keys.front().Value;
  if (time >= Keys.back().Time) return Keys.back().Value;
  for (std::size_t i = 0; i + 1 < Keys.size(); ++i) {
    const AnimationKey& a = Keys[i];
    const AnimationKey& b = Keys[i + 1];
    // A time equal to b.Time stays in this pair: with keys at 0, 1, 1 and 2, time 1 gives the
    // first of the two middle values, and later times the second.
    if (time > b.Time) continue;
    const float span = b.Time - a.Time;
    // Not clamped: keys out of time order extrapolate as authored.
    const float u = span <= 0 ? 1.0f : (time - a.Time) / span;
    return a.Value + Shape(a.Easing, u) * (b.Value - a.Value);
  }
  return Keys.back().Value;
}

}  // namespace markup
