#pragma once

#include <cstdint>

namespace tirsane::reveal {

// How the pieces of a content wipe appear.
enum class WipeStyle : std::int32_t {
  // The whole area at once, alpha eased in.
  Fade = 0,
  // Pieces switch on at full alpha.
  Hard = 1,
  // Pieces fade in with an eased alpha.
  Gradient = 2,
  // Pieces switch on coarse and sharpen.
  Pixelate = 3,
  // The same pieces as Hard.
  Columns = 4,
  // A grid of cells with uneven fade-in lengths.
  Scatter = 5,
};

}  // namespace tirsane::reveal
