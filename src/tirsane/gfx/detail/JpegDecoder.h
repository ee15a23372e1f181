#pragma once

#include <cstdint>
#include <span>

#include <cairo.h>

#include "base/CancellationToken.h"
#include "tirsane/gfx/detail/PixelSize.h"

namespace tirsane::gfx::detail {

// The most pixels a progressive JPEG is decoded at: its decoder holds the whole picture's coefficients
// (some 6 bytes a pixel), however small the result.
constexpr unsigned long long ProgressiveMaxPixels = 64ull << 20;

// True when the bytes start like a JPEG file (the start-of-image marker).
bool LooksLikeJpeg(std::span<const uint8_t> bytes);
// An ARGB32 surface of the decoded JPEG, or null when the bytes do not decode. A corrupt file never
// ends the process: libjpeg's fatal errors come back here as a null.
cairo_surface_t* DecodeJpeg(std::span<const uint8_t> bytes);
// As DecodeJpeg, shrunk while it is read to `fit` (a size inside the picture's own, FitInside's), so
// only the result is held; a progressive file keeps DecodeJpeg's bound, as its decoder holds it whole.
cairo_surface_t* DecodeJpegFitting(std::span<const uint8_t> bytes, PixelSize fit,
                                   const base::CancellationToken& cancellation = {});

}  // namespace tirsane::gfx::detail
