/*
 * Computes when a staggered run ends: the last item's start plus its length.
 */
#include "tirsane/reveal/RevealGates.h"

namespace tirsane::reveal {

float RevealGates::StaggeredEnd(float start, std::int32_t count, float stagger, float each) {
  if (count <= 0) return start;
  // From 1, three items 0.1 apart lasting 0.5 end at 1.7.
  return start + stagger * static_cast<float>(count - 1) + each;
}

}  // namespace tirsane::reveal
