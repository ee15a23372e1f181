#pragma once

#include <cstdint>
#include <vector>

#include "markup/documents/AnimationLayer.h"

namespace markup {

// A short timed scene on a stage of fixed design size, read from a ".animation.json" file.
struct AnimationDocument {
  // Nothing checks it.
  std::int32_t Version = 1;
  // Seconds of one pass of the timeline.
  float Duration = 2;
  float Width = 400;
  float Height = 300;
  // In drawing order: later layers paint over earlier ones.
  std::vector<AnimationLayer> Layers;
};

}  // namespace markup
