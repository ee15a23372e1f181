#include "tirsane/gfx/detail/JpegDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace tirsane::gfx::detail {
namespace {

// libjpeg's default error exit calls exit(): jump back to the decoder instead.
struct ErrorManager {
  jpeg_error_mgr Base;
  std::jmp_buf Return;
};

void ExitWithJump(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->Return, 1);
}

void Silence(j_common_ptr) {}

}  // namespace

bool LooksLikeJpeg(std::span<const uint8_t> bytes) {
  return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

cairo_surface_t* DecodeJpeg(std::span<const uint8_t> bytes) {
  if (!LooksLikeJpeg(bytes)) return nullptr;
  jpeg_decompress_struct info{};
  ErrorManager errors{};
  info.err = jpeg_std_error(&errors.Base);
  errors.Base.error_exit = ExitWithJump;
  errors.Base.output_message = Silence;
  // Everything longjmp can skip lives outside this frame's C++ objects: only plain C state below.
  cairo_surface_t* volatile surface = nullptr;
  if (setjmp(errors.Return)) {
    jpeg_destroy_decompress(&info);
    if (surface) cairo_surface_destroy(surface);
    return nullptr;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  // Refuse absurd sizes before libjpeg allocates for them (a progressive file buffers the whole image).
  constexpr unsigned long long MaxPixels = 64ull << 20;
  if (info.image_width < 1 || info.image_height < 1 || info.image_width > 32767 ||
      info.image_height > 32767 ||
      static_cast<unsigned long long>(info.image_width) * info.image_height > MaxPixels) {
    jpeg_destroy_decompress(&info);
    return nullptr;
  }
  info.out_color_space = JCS_EXT_BGRX;
  jpeg_start_decompress(&info);
  const int width = static_cast<int>(info.output_width), height = static_cast<int>(info.output_height);
  surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    jpeg_destroy_decompress(&info);
    cairo_surface_destroy(surface);
    return nullptr;
  }
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = data + static_cast<size_t>(info.output_scanline) * stride;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  // BGRX leaves the fourth byte undefined: the pixels are opaque.
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < width; ++x) row[x] |= 0xFF000000u;
  }
  cairo_surface_mark_dirty(surface);
  return surface;
}

}  // namespace tirsane::gfx::detail
