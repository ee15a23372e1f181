#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <cairo.h>

namespace tirsane::gfx::detail {

// Cairo keeps premultiplied ARGB32; the public API speaks straight ARGB.
uint32_t Premultiply(uint32_t argb);
uint32_t Unpremultiply(uint32_t premultiplied);
uint32_t PixelAt(cairo_surface_t* surface, int x, int y);
std::vector<uint32_t> ReadStraightPixels(cairo_surface_t* surface);
std::vector<uint8_t> EncodePng(cairo_surface_t* surface);
// Through a sibling "<path>.tmp" renamed over the target; base::IOException on failure.
void WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes);
// Throws an argument error unless 1 <= width, height <= 32767.
void CheckSurfaceSize(int width, int height);

}  // namespace tirsane::gfx::detail
