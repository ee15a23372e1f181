#pragma once

#include <cstdint>

#include "tirsane/gfx/Image.h"
#include "tirsane/gfx/Rect.h"
#include "tirsane/gfx/SamplingOptions.h"

namespace tirsane::gfx {

class Canvas;

// Pieces of an image laid side by side. Unlike Canvas::DrawImageRect a piece is drawn without
// antialiasing: a pixel belongs to the piece whose rectangle holds its centre, so pieces that share an
// edge at a fractional position tile without a lighter seam between them.
class ImageTile {
 public:
  ImageTile() = delete;
  // The `source` part of the image (in image pixels) scaled into `dest`, blended with `alpha` (0–255).
  static void Draw(Canvas& canvas, const Image& image, const Rect& source, const Rect& dest,
                   SamplingOptions sampling, uint8_t alpha = 255);
};

}  // namespace tirsane::gfx
