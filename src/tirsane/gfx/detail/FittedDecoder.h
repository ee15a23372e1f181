#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include <cairo.h>

#include "base/CancellationToken.h"
#include "tirsane/gfx/detail/PixelSize.h"

namespace tirsane::gfx::detail {

// The size a PNG's or a JPEG's header states, read without decoding the pixels; nullopt for bytes that
// are neither or whose header is cut short.
std::optional<PixelSize> EncodedPixelSize(std::span<const std::uint8_t> bytes);

// A JPEG whose frame is progressive: its decoder holds every coefficient of the picture at once.
bool IsProgressiveJpeg(std::span<const std::uint8_t> bytes);

// The size `source` takes inside `bound`, the aspect kept, never enlarged, at least 1 × 1.
PixelSize FitInside(PixelSize source, PixelSize bound);

// The picture decoded a row at a time and shrunk while it is read to fit inside `bound`: only the
// result is held, however many pixels the file states. An ARGB32 surface, or null when the bytes do not
// decode (a progressive JPEG over 64 megapixels among them).
// `cancellation` is asked at every row: a cancelled decode ends at once with null.
cairo_surface_t* DecodeFitting(std::span<const std::uint8_t> bytes, PixelSize bound,
                               const base::CancellationToken& cancellation = {});

}  // namespace tirsane::gfx::detail
