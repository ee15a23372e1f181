#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tirsane/gfx/Rect.h"
#include "tirsane/reveal/WipeDirection.h"
#include "tirsane/reveal/WipeStyle.h"

namespace tirsane::reveal {

// Which pieces of an area are visible, and how, at one progress of a content wipe. Deterministic:
// the same arguments always give the same pieces. Nothing is cached between calls.
class ContentWipe {
 public:
  ContentWipe() = delete;

  // One visible piece: its rectangle, its alpha (0..1) and its pixel block size (1 is sharp).
  struct WipeStrip {
    gfx::Rect Rect;
    float Alpha = 1;
    float Block = 1;
    bool operator==(const WipeStrip&) const = default;
    std::string ToString() const;
  };

  static constexpr int kColumns = 48;
  static constexpr int kRows = 20;

  static std::vector<WipeStrip> Strips(const gfx::Rect& bounds, float progress, WipeStyle style,
                                       WipeDirection direction, std::int32_t seed);
  // The concrete direction of RandomInOut and RandomStraight for the seed; others unchanged.
  static WipeDirection Resolve(WipeDirection direction, std::int32_t seed);
  // True for the directions that need rows: vertical, radial and Random.
  static bool TwoDimensional(WipeDirection direction);
  // When a cell starts, 0..1.
  static float Order(WipeDirection direction, const gfx::Rect& bounds, const gfx::Rect& cell, int column,
                     int row, std::int32_t seed);
  // A pseudo-random value in [0, 1), in wrapping 32-bit arithmetic.
  static float Hash(std::int32_t a, std::int32_t b, std::int32_t c);
};

}  // namespace tirsane::reveal
