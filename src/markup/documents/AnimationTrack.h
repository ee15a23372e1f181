#pragma once

#include <string>
#include <vector>

#include "markup/documents/AnimationKey.h"

namespace markup {

// One animated channel of a layer: keys in ascending time, taken in list order and never sorted.
struct AnimationTrack {
  // A transform channel ("x", "opacity", …) or a property channel "prop:<Name>".
  std::string Channel;
  std::vector<AnimationKey> Keys;

  // The value at `time` (seconds); `fallback` when there are no keys. Two keys at one time make a step.
  float Evaluate(float time, float fallback) const;
};

}  // namespace markup
