#pragma once

#include <cstdint>

namespace tirsane::reveal {

// The staggering rule of the reveal's stages.
class RevealGates {
 public:
  RevealGates() = delete;
  // When `count` items that start `stagger` apart from `start` and last `each` are all done; `start`
  // when there are none.
  static float StaggeredEnd(float start, std::int32_t count, float stagger, float each);
};

}  // namespace tirsane::reveal
