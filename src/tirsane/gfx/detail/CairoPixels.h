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
// The same picture at a zlib level of 0 (stored) to 9 (smallest): a low level writes several times
// faster for pictures meant to be looked at. An ARGB32 surface becomes 8-bit RGBA; the pixels decode
// the same at any level.
std::vector<uint8_t> EncodePng(cairo_surface_t* surface, int level);
// Throws an argument error unless 1 <= width, height <= 32767.
void CheckSurfaceSize(int width, int height);

}  // namespace tirsane::gfx::detail
