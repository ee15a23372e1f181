#pragma once

#include <cstdint>

#include <cairo.h>

#include "tirsane/gfx/Paint.h"

namespace tirsane::gfx::detail {

// Nothing to draw: a fully transparent colour without a shader.
bool IsInvisible(const Paint& paint);
// Sets the paint's colour, gradient or image as the source, locked to the current user space.
void SetSource(cairo_t* cr, const Paint& paint);
// The colour as the drawing library hands a solid source to its compositor: premultiplied in 16 bits,
// then the high byte of each channel. What our own blends of a plain colour start from.
std::uint32_t PremultipliedSource(Color c);
// Antialiasing, caps, joins, miter limit and dashes (line width is the caller's: hairlines differ).
void SetStrokeState(cairo_t* cr, const Paint& paint, double dashScale);

}  // namespace tirsane::gfx::detail
