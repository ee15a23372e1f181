#pragma once

#include <cstdint>

namespace markup {

// The shape of an animation segment on its fraction u (0 to 1).
enum class AnimationEasing : std::int32_t {
  Linear = 0,     // u
  EaseIn = 1,     // u²
  EaseOut = 2,    // 1 − (1 − u)²
  EaseInOut = 3,  // u² × (3 − 2u)
};

}  // namespace markup
