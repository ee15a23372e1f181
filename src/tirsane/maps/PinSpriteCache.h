#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "tirsane/gfx/Color.h"
#include "tirsane/gfx/Matrix.h"
#include "tirsane/gfx/Point.h"
#include "tirsane/maps/PointFeature.h"

namespace tirsane::gfx {
class Canvas;
class Image;
}  // namespace tirsane::gfx

namespace tirsane::maps {

// Everything that decides how a pin looks, its colours already resolved from the theme.
struct PinLook {
  PinShape Shape = PinShape::Dot;
  gfx::Color Fill;
  gfx::Color Edge;
  float Radius = 0;
  bool operator==(const PinLook&) const = default;
};

// Pins drawn from pictures. A panning map redraws its thousand pins every frame, and Cairo takes
// tens of microseconds for each small stroked shape; a picture per look, device scale and sub-pixel
// position (in eighths of a pixel) turns each pin into one copy at a whole-pixel spot, moving it by at
// most a sixteenth of a pixel. Pictures are found on the frame's thread and stamped from any.
class PinSpriteCache {
 public:
  // A pin's picture, or none when the pin is drawn as its shapes.
  struct Sprite {
    std::shared_ptr<const gfx::Image> Picture;
    int Half = 0;  // device pixels from the picture's corner to the pin's whole-pixel centre
  };

  PinSpriteCache();
  ~PinSpriteCache();

  // Draws the pin centred on `at` (in the canvas's coordinates). Falls back to drawing the shapes
  // when the canvas is rotated, skewed or stretched unevenly.
  void Draw(gfx::Canvas& canvas, const PinLook& look, gfx::Point at);
  // The picture for the pin centred on `at` under a canvas matrix `device`; none when the matrix is
  // rotated, skewed or stretched unevenly, or the pin lies far off any surface or is too big to be
  // worth a picture.
  Sprite Find(const gfx::Matrix& device, const PinLook& look, gfx::Point at);
  // Draws the pin centred on `at` from what Find gave for this canvas's matrix, or one a whole-pixel
  // translation from it; the shapes when there is no picture. Safe on several threads at once.
  static void Stamp(gfx::Canvas& canvas, const Sprite& sprite, const PinLook& look, gfx::Point at);
  // Draws the pin's shapes directly.
  static void Paint(gfx::Canvas& canvas, const PinLook& look, gfx::Point at);

 private:
  struct Key {
    PinLook Look;
    float Scale = 1;
    int PhaseX = 0;  // eighths of a device pixel
    int PhaseY = 0;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const;
  };
  const Sprite& SpriteFor(const Key& key);

  std::unordered_map<Key, Sprite, KeyHash> sprites_;
};

}  // namespace tirsane::maps
