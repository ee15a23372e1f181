/*
 * Computes a thumb's start and length along one axis, so it serves either direction.
 */
#include "tirsane/layout/ScrollBarMath.h"

#include <algorithm>

namespace tirsane {

ScrollBarMath::ThumbSpan ScrollBarMath::Thumb(float trackStart, float trackLength, float viewport,
                                              float content, float offset, float minimumLength) {
  if (viewport >= content || trackLength <= 0) return {trackStart, trackLength};
  float length = std::max(minimumLength, trackLength * viewport / content);
  float range = content - viewport;
  float fraction = range > 0 ? std::clamp(offset / range, 0.0f, 1.0f) : 0.0f;
  // Track 100, viewport 50, content 200, offset 75 and minimum 10 give length 25, fraction 0.5 and
  // a start 37.5 past trackStart.
  return {trackStart + (trackLength - length) * fraction, length};
}

}  // namespace tirsane
