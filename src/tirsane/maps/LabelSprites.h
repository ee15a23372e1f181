#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "tirsane/gfx/Point.h"
#include "tirsane/gfx/Rect.h"

namespace tirsane::gfx {
class Canvas;
class Image;
}  // namespace tirsane::gfx

namespace tirsane::maps {

// Turned labels drawn from pictures. A road's name is drawn turned along it, and turned text goes
// through the drawing library glyph by glyph with its halo resampled, tens of microseconds a label; a
// picture per label, device scale and position within its pixel (to a thousandth of a pixel) turns each
// into one copy at a whole-pixel spot. A map panning by whole pixels keeps the positions within their
// pixels, and so its pictures. Bands of a frame draw through one cache at once; a picture missing is
// drawn by the band that first needs it.
class LabelSprites {
 public:
  // Everything but the canvas that decides how a label looks: its text, font, colours and turn.
  struct Look {
    std::string Text;
    std::uint32_t Typeface = 0;
    float Size = 0;
    std::uint32_t FontFlags = 0;  // subpixel placement, hinting and edging
    std::uint32_t Halo = 0;
    std::uint32_t Ink = 0;
    float Angle = 0;
    bool operator==(const Look&) const = default;
  };

  // Draws the label whose anchor is `at` (in the canvas's coordinates) and whose drawing stays within
  // `extent`: `paint` draws it there on a canvas under the same transform, for the picture or, when the
  // canvas is rotated, skewed or stretched unevenly, records what is drawn on it, or the label is too big
  // for a picture, directly.
  void Draw(gfx::Canvas& canvas, const Look& look, gfx::Point at, const gfx::Rect& extent,
            const std::function<void(gfx::Canvas&)>& paint);
  int Count() const;

 private:
  struct Key {
    Look Label;
    float Scale = 1;
    int PhaseX = 0;  // in 1024ths of a device pixel
    int PhaseY = 0;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const;
  };
  struct Sprite {
    std::shared_ptr<const gfx::Image> Picture;
    // Device pixels from the anchor's whole pixel to the picture's corner.
    int Left = 0;
    int Top = 0;
  };

  mutable std::mutex mutex_;
  std::unordered_map<Key, Sprite, KeyHash> sprites_;
  size_t bytes_ = 0;
};

}  // namespace tirsane::maps
