#pragma once

#include <cstdint>

namespace markup {

// How an animation channel's value (a float) is carried into a property of one of the four types that
// can be animated.
enum class ChannelKind : std::int32_t {
  Single = 0,
  Double = 1,
  // Rounded halves away from zero and saturated; NaN gives 0.
  Int32 = 2,
  // True from 0.5 up; NaN gives false.
  Boolean = 3,
};

}  // namespace markup
