#pragma once

#include <cstdint>

#include "markup/documents/AnimationEasing.h"

namespace markup {

// One keyframe of a track.
struct AnimationKey {
  // Seconds from the start of the timeline.
  float Time = 0;
  float Value = 0;
  // The AnimationEasing of the segment that starts here. Kept as the number a document wrote: a value
  // no member has is read without error and shapes its segment like Linear.
  std::int32_t Easing = static_cast<std::int32_t>(AnimationEasing::EaseInOut);
};

}  // namespace markup
