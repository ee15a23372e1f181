#pragma once

#include <cstdint>

namespace tirsane::reveal {

// The order in which the pieces of a content wipe start.
enum class WipeDirection : std::int32_t {
  LeftToRight = 0,
  RightToLeft = 1,
  TopToBottom = 2,
  BottomToTop = 3,
  // By the distance of a piece's centre from the middle of the area.
  InToOut = 4,
  OutToIn = 5,
  // InToOut or OutToIn, chosen by the seed.
  RandomInOut = 6,
  // One of the first four, chosen by the seed.
  RandomStraight = 7,
  // Every cell its own start, from the seed.
  Random = 8,
};

}  // namespace tirsane::reveal
