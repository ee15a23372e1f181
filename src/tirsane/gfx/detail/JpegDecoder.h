#pragma once

#include <cstdint>
#include <span>

#include <cairo.h>

namespace tirsane::gfx::detail {

// True when the bytes start like a JPEG file (the start-of-image marker).
bool LooksLikeJpeg(std::span<const uint8_t> bytes);
// An ARGB32 surface of the decoded JPEG, or null when the bytes do not decode. A corrupt file never
// ends the process: libjpeg's fatal errors come back here as a null.
cairo_surface_t* DecodeJpeg(std::span<const uint8_t> bytes);

}  // namespace tirsane::gfx::detail
