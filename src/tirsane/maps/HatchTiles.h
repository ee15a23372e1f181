#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "tirsane/gfx/Color.h"

namespace tirsane::gfx {
class Image;
}

namespace tirsane::maps {

// Squares of hatching one period of its lines wide, in device pixels: an area filled with one repeated
// shows what stroking the lines through its outline shows, without the clip and the stroke each area
// would cost. Found on the frame's thread; the pictures may be drawn from any.
class HatchTiles {
 public:
  // Phases are kept to this fraction of a pixel: a line moves by at most half of it.
  static constexpr int PhaseSteps = 64;

  // The lines x + y = phase / PhaseSteps + k · period (device pixels, any whole k), `width` pixels wide
  // in `color`, over a `period` × `period` square; `phase` is taken modulo period · PhaseSteps.
  std::shared_ptr<const gfx::Image> Find(int period, int phase, float width, gfx::Color color);

 private:
  struct Key {
    int Period = 0;
    int Phase = 0;
    float Width = 0;
    std::uint32_t Color = 0;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const;
  };

  std::unordered_map<Key, std::shared_ptr<const gfx::Image>, KeyHash> tiles_;
};

}  // namespace tirsane::maps
