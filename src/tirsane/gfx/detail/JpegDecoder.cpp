/*
 * Decodes JPEG bytes with libjpeg into Cairo surfaces, either at full size or shrunk row by row
 * while reading. Both decoders check the signature, arm the error handler, set the jump target and
 * only then create the decompressor, so a fatal error at any later libjpeg call lands in one
 * cleanup branch that returns null. On success the caller owns the surface.
 */
#include "tirsane/gfx/detail/JpegDecoder.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include "tirsane/gfx/detail/RowShrinker.h"

namespace tirsane::gfx::detail {
namespace {

// libjpeg's default error exit calls exit(): jump back to the decoder instead.
struct ErrorManager {
  // Must stay the first member: ExitWithJump casts libjpeg's pointer to this base back to the
  // whole ErrorManager.
  jpeg_error_mgr Base;
  std::jmp_buf Return;
};

void ExitWithJump(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->Return, 1);
}

// Replaces the default output, which prints to stderr.
void Silence(j_common_ptr) {}

// The bound is inclusive: 8192 × 8192 is exactly 67108864 pixels and still passes.
constexpr unsigned long long MaxPixels = ProgressiveMaxPixels;

void Arm(jpeg_decompress_struct& info, ErrorManager& errors) {
  info.err = jpeg_std_error(&errors.Base);
  errors.Base.error_exit = ExitWithJump;
  errors.Base.output_message = Silence;
}

}  // namespace

bool LooksLikeJpeg(std::span<const uint8_t> bytes) {
  return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

cairo_surface_t* DecodeJpeg(std::span<const uint8_t> bytes) {
  if (!LooksLikeJpeg(bytes)) return nullptr;
  jpeg_decompress_struct info{};
  ErrorManager errors{};
  Arm(info, errors);
  // Everything longjmp can skip lives outside this frame's C++ objects: only plain C state below.
  cairo_surface_t* volatile surface = nullptr;
  // setjmp returns 0 on the first pass and 1 after a jump. The surface pointer is volatile because
  // it changes after this call, and a plain local could hold a stale value here.
  if (setjmp(errors.Return)) {
    jpeg_destroy_decompress(&info);
    if (surface) cairo_surface_destroy(surface);
    return nullptr;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  // Refuse absurd sizes before libjpeg allocates for them (a progressive file buffers the whole image).
  if (info.image_width < 1 || info.image_height < 1 || info.image_width > 32767 ||
      info.image_height > 32767 ||
      static_cast<unsigned long long>(info.image_width) * info.image_height > MaxPixels) {
    jpeg_destroy_decompress(&info);
    return nullptr;
  }
  // In little-endian memory B, G, R, X is Cairo's native 32-bit word, so rows decode straight into
  // the surface. The choice goes between reading the header, which sets a default, and starting
  // the decompressor.
  info.out_color_space = JCS_EXT_BGRX;
  jpeg_start_decompress(&info);
  const int width = static_cast<int>(info.output_width), height = static_cast<int>(info.output_height);
  surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    jpeg_destroy_decompress(&info);
    // Cairo reports failure through an error surface, not a null pointer, and destroying that is
    // allowed.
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

cairo_surface_t* DecodeJpegFitting(std::span<const uint8_t> bytes, PixelSize fit,
                                   const base::CancellationToken& cancellation) {
  if (!LooksLikeJpeg(bytes)) return nullptr;
  jpeg_decompress_struct info{};
  ErrorManager errors{};
  Arm(info, errors);
  RowShrinker* volatile shrinker = nullptr;
  uint8_t* volatile row = nullptr;
  if (setjmp(errors.Return)) {
    delete shrinker;
    delete[] row;
    jpeg_destroy_decompress(&info);
    return nullptr;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  // A progressive file's decoder holds every coefficient of the picture: such a file stays bounded.
  if (jpeg_has_multiple_scans(&info) &&
      static_cast<unsigned long long>(info.image_width) * info.image_height > MaxPixels) {
    jpeg_destroy_decompress(&info);
    return nullptr;
  }
  // libjpeg scales by eighths while it decodes; the shrinker takes the rest.
  unsigned int denominator = 1;
  // Halves only while both sides still cover the fit, so the shrinker never has to enlarge. For
  // 4000 × 3000 into 900 × 675, a quarter gives 1000 × 750 and passes, an eighth gives 500 × 375
  // and does not: the denominator ends at 4.
  while (denominator < 8 && static_cast<int>(info.image_width / (denominator * 2)) >= fit.Width &&
         static_cast<int>(info.image_height / (denominator * 2)) >= fit.Height)
    denominator *= 2;
  info.scale_num = 1;
  info.scale_denom = denominator;
  info.out_color_space = JCS_EXT_RGBX;
  jpeg_start_decompress(&info);
  const int width = static_cast<int>(info.output_width), height = static_cast<int>(info.output_height);
  // The minimum caps the target at the decoded size, so a fit larger than the picture leaves it
  // unscaled.
  shrinker = new RowShrinker(width, height, std::min(fit.Width, width), std::min(fit.Height, height));
  // Jumping by hand reuses the cleanup branch above, as cancellation does below; the caller sees
  // the same null as for a corrupt file.
  if (!shrinker->Ready()) std::longjmp(errors.Return, 1);
  row = new uint8_t[static_cast<size_t>(width) * 4];
  while (info.output_scanline < info.output_height) {
    if (cancellation.IsCancellationRequested()) std::longjmp(errors.Return, 1);
    // Taken before the read, which advances output_scanline.
    const int y = static_cast<int>(info.output_scanline);
    JSAMPROW target = row;
    jpeg_read_scanlines(&info, &target, 1);
    shrinker->AddRgbaRow(y, row, true);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  // Built after the last libjpeg call that can fail, because the cleanup branch knows nothing of
  // this surface and would leak it.
  cairo_surface_t* surface = shrinker->Finish();
  delete shrinker;
  delete[] row;
  return surface;
}

}  // namespace tirsane::gfx::detail
