/*
 * Converts between Cairo's premultiplied words and straight ARGB, reads pixels back from image
 * surfaces and writes them as PNG. Reading and the libpng path both go through Unpremultiply, one
 * pixel at a time. The EncodePng that takes a level chooses between Cairo's own writer, the banded
 * encoder and libpng, by surface format, level and size. Surfaces are flushed before their memory
 * is read directly.
 */
#include "tirsane/gfx/detail/CairoPixels.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string>

#include <fmt/format.h>
#include <png.h>
#include <zlib.h>

#include "base/Exceptions.h"
#include "tirsane/gfx/detail/BandedPng.h"

namespace tirsane::gfx::detail {

// Adding 127 before the division rounds to nearest: 200 at alpha 128 is 25727 / 255 = 100.
uint32_t Premultiply(uint32_t argb) {
  uint32_t a = argb >> 24;
  if (a == 255) return argb;
  auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
  return (a << 24) | (mul((argb >> 16) & 0xFF) << 16) | (mul((argb >> 8) & 0xFF) << 8) | mul(argb & 0xFF);
}

// Rounding makes the round trip lossy: 200 at alpha 128 is stored as 100 and comes back as (25500
// + 64) / 128 = 199. The cap at 255 keeps a channel larger than its alpha from spilling into the
// neighbouring bits, and alpha 0 returns before the division.
uint32_t Unpremultiply(uint32_t p) {
  uint32_t a = p >> 24;
  if (a == 255) return p;
  if (a == 0) return 0;
  auto div = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
  return (a << 24) | (div((p >> 16) & 0xFF) << 16) | (div((p >> 8) & 0xFF) << 8) | div(p & 0xFF);
}

// Coordinates are not checked: the caller keeps them inside the surface, which must be an image
// with 4 bytes per pixel.
uint32_t PixelAt(cairo_surface_t* surface, int x, int y) {
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  uint32_t word;
  std::memcpy(&word, data + static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 4, 4);
  return Unpremultiply(word);
}

std::vector<uint32_t> ReadStraightPixels(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  std::vector<uint32_t> out(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    // Copied row by row because the stride may exceed w * 4; the result is packed without padding.
    std::memcpy(out.data() + static_cast<size_t>(y) * w, data + static_cast<size_t>(y) * stride,
                static_cast<size_t>(w) * 4);
  }
  for (uint32_t& p : out) p = Unpremultiply(p);
  return out;
}

std::vector<uint8_t> EncodePng(cairo_surface_t* surface) {
  std::vector<uint8_t> bytes;
  // Cairo calls this with successive chunks, so appending them in order gives the whole file.
  auto write = [](void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
  };
  cairo_status_t status = cairo_surface_write_to_png_stream(surface, write, &bytes);
  if (status != CAIRO_STATUS_SUCCESS) {
    throw base::IOException(
        fmt::format("The image could not be encoded as PNG: {}.", cairo_status_to_string(status)));
  }
  return bytes;
}

std::vector<uint8_t> EncodePng(cairo_surface_t* surface, int level) {
  cairo_surface_flush(surface);
  // Other formats ignore the level, as the code below reads each pixel as a premultiplied ARGB
  // word.
  if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) return EncodePng(surface);
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // The fast levels compress bands of rows side by side (the walk writes dozens of screens); a picture
  // too large for one zlib call per band (or with no pixels, which libpng refuses) goes through libpng.
  if (level >= 1 && level <= 3 && w > 0 && h > 0 && static_cast<long long>(w) * h * 4 < (1LL << 30))
    return EncodeBandedPng(data, w, h, stride, level);

  // Serves as both the error pointer and the output pointer of libpng, so the callbacks need no
  // captures.
  struct Writer {
    std::vector<uint8_t> Bytes;
    std::string Error;
  } writer;
  png_structp png = png_create_write_struct(
      PNG_LIBPNG_VER_STRING, &writer,
      [](png_structp p, png_const_charp message) {
        // libpng requires that an error handler does not return. The message is kept first, since
        // the exception is thrown only after the jump.
        static_cast<Writer*>(png_get_error_ptr(p))->Error = message;
        png_longjmp(p, 1);
      },
      [](png_structp, png_const_charp) {});
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    throw base::IOException("The image could not be encoded as PNG: out of memory.");
  }
  // Rows are converted one at a time into this buffer, outside the jump's reach.
  std::vector<png_byte> row(static_cast<size_t>(w) * 4);
  // Returns 0 when first called; an error in any later libpng call lands here again with a nonzero
  // value. Throwing from here keeps the exception out of libpng's C frames.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw base::IOException(fmt::format("The image could not be encoded as PNG: {}.", writer.Error));
  }
  png_set_write_fn(
      png, &writer,
      [](png_structp p, png_bytep bytes, png_size_t length) {
        auto* out = static_cast<Writer*>(png_get_io_ptr(p));
        out->Bytes.insert(out->Bytes.end(), bytes, bytes + length);
      },
      nullptr);
  png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // Levels outside 0 to 9 are clamped. Levels above 3 keep libpng's own choice of filter and
  // strategy.
  png_set_compression_level(png, std::clamp(level, 0, 9));
  // Screens are mostly flat runs: the sub filter with run-length matching writes them fast and small.
  if (level <= 3) {
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_compression_strategy(png, Z_RLE);
  }
  png_write_info(png, info);
  for (int y = 0; y < h; ++y) {
    const unsigned char* source = data + static_cast<size_t>(y) * stride;
    for (int x = 0; x < w; ++x) {
      uint32_t word;
      std::memcpy(&word, source + static_cast<size_t>(x) * 4, 4);
      const uint32_t straight = Unpremultiply(word);
      png_byte* out = &row[static_cast<size_t>(x) * 4];
      // PNG wants the bytes in the order R, G, B, A: a straight word of 0x80FF0000 is written as
      // FF 00 00 80.
      out[0] = static_cast<png_byte>(straight >> 16);
      out[1] = static_cast<png_byte>(straight >> 8);
      out[2] = static_cast<png_byte>(straight);
      out[3] = static_cast<png_byte>(straight >> 24);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // A member of a local is not moved implicitly on return, so without the move the whole file
  // would be copied.
  return std::move(writer.Bytes);
}

// The width is tested first, so it is the one reported when both are out of range.
void CheckSurfaceSize(int width, int height) {
  if (width < 1 || width > 32767) {
    throw base::ArgumentOutOfRangeException("width", "The width must be between 1 and 32767 pixels.");
  }
  if (height < 1 || height > 32767) {
    throw base::ArgumentOutOfRangeException("height", "The height must be between 1 and 32767 pixels.");
  }
}

}  // namespace tirsane::gfx::detail
