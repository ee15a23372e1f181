/*
 * Checks a dash pattern and wraps it in a shared effect that callers can read but not change.
 */
#include "tirsane/gfx/PathEffect.h"

#include <cmath>

#include "base/Exceptions.h"

namespace tirsane::gfx {

std::shared_ptr<const PathEffect> PathEffect::CreateDash(std::vector<float> intervals, float phase) {
  if (intervals.size() < 2 || intervals.size() % 2 != 0) {
    throw base::ArgumentException("A dash needs an even number of intervals, at least two.", "intervals");
  }
  double total = 0;
  for (float v : intervals) {
    if (!std::isfinite(v) || v < 0)
      throw base::ArgumentException("Dash intervals cannot be negative.", "intervals");
    total += v;
  }
  if (!(total > 0)) throw base::ArgumentException("Dash intervals cannot all be zero.", "intervals");
  // The constructor is private, so std::make_shared could not call it.
  std::shared_ptr<PathEffect> effect(new PathEffect());
  effect->intervals_ = std::move(intervals);
  // Unlike a bad interval, a phase that is not finite is replaced by 0 without an error.
  effect->phase_ = std::isfinite(phase) ? phase : 0;
  return effect;
}

}  // namespace tirsane::gfx
