#pragma once

#include <cairo.h>

#include <cstdint>

#include "tirsane/gfx/Image.h"
#include "tirsane/gfx/Rect.h"
#include "tirsane/gfx/SamplingOptions.h"

namespace tirsane::gfx::detail {

// The `source` part of the image scaled into `dest` on the context, blended with `alpha`.
void PaintImagePiece(cairo_t* cr, const Image& image, const Rect& source, const Rect& dest,
                     SamplingOptions sampling, uint8_t alpha, bool antialias);

}  // namespace tirsane::gfx::detail
