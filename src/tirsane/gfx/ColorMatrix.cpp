/*
 * Recolours an image into a new one of the same size, leaving the source's pixels as they are.
 * Each pixel is taken to straight colour, multiplied by a matrix of four rows and five columns,
 * clamped, and premultiplied again for the cairo surface.
 */
#include "tirsane/gfx/ColorMatrix.h"

#include <algorithm>
#include <cmath>

#include "base/Exceptions.h"
#include "tirsane/gfx/detail/CairoPixels.h"
#include "tirsane/gfx/detail/ImageImpl.h"

namespace tirsane::gfx {
namespace {

// Clamping comes before packing, so an overshooting channel cannot spill into its neighbour's
// bits. Halves round away from zero: 127.5 gives 128.
uint32_t Channel(float value) {
  return static_cast<uint32_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

}  // namespace

std::shared_ptr<const Image> ColorMatrix::Apply(const Image& image) const {
  cairo_surface_t* from = image.Impl().Surface;
  cairo_surface_flush(from);
  const int width = cairo_image_surface_get_width(from), height = cairo_image_surface_get_height(from);
  cairo_surface_t* to = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  // Cairo reports failure through the status of the surface it returns, never by a null pointer.
  if (cairo_surface_status(to) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(to);
    throw base::InvalidOperationException("The image could not be allocated.");
  }
  cairo_surface_flush(to);
  const unsigned char* in = cairo_image_surface_get_data(from);
  unsigned char* out = cairo_image_surface_get_data(to);
  const int inStride = cairo_image_surface_get_stride(from), outStride = cairo_image_surface_get_stride(to);
  const auto& m = values_;
  for (int y = 0; y < height; ++y) {
    auto* source = reinterpret_cast<const uint32_t*>(in + static_cast<size_t>(y) * inStride);
    auto* target = reinterpret_cast<uint32_t*>(out + static_cast<size_t>(y) * outStride);
    for (int x = 0; x < width; ++x) {
      uint32_t pixel = source[x];
      // Tiles are nearly always opaque: skip the round trip through straight colour for them.
      if ((pixel >> 24) != 0xFF) pixel = detail::Unpremultiply(pixel);
      const float a = static_cast<float>(pixel >> 24), r = static_cast<float>((pixel >> 16) & 0xFF),
                  g = static_cast<float>((pixel >> 8) & 0xFF), b = static_cast<float>(pixel & 0xFF);
      // The fifth column is an offset in units of full scale: 0.5 adds 127.5. All four rows read
      // the source channels, not results already computed.
      const uint32_t red = Channel(m[0] * r + m[1] * g + m[2] * b + m[3] * a + m[4] * 255);
      const uint32_t green = Channel(m[5] * r + m[6] * g + m[7] * b + m[8] * a + m[9] * 255);
      const uint32_t blue = Channel(m[10] * r + m[11] * g + m[12] * b + m[13] * a + m[14] * 255);
      const uint32_t alpha = Channel(m[15] * r + m[16] * g + m[17] * b + m[18] * a + m[19] * 255);
      const uint32_t straight = (alpha << 24) | (red << 16) | (green << 8) | blue;
      // ARGB32 holds premultiplied colour; at full alpha both forms are equal, so the packed value
      // is stored directly.
      target[x] = alpha == 0xFF ? straight : detail::Premultiply(straight);
    }
  }
  // Cairo must be told of pixels written directly to its memory.
  cairo_surface_mark_dirty(to);
  return std::make_shared<const Image>(std::make_unique<detail::ImageImpl>(to));
}

}  // namespace tirsane::gfx
