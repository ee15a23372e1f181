#include "tirsane/gfx/detail/FittedDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <png.h>

#include "tirsane/gfx/detail/JpegDecoder.h"
#include "tirsane/gfx/detail/RowShrinker.h"

namespace tirsane::gfx::detail {
namespace {

constexpr int MaxFittedSide = 1 << 20;
constexpr std::uint8_t PngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t BigEndian(const std::uint8_t* p, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = value << 8 | p[i];
  return value;
}

std::optional<PixelSize> PngSize(std::span<const std::uint8_t> bytes) {
  // The signature, then the IHDR chunk: length, type, width, height.
  if (bytes.size() < 24 || std::memcmp(bytes.data(), PngSignature, 8) != 0) return std::nullopt;
  if (std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return std::nullopt;
  const std::uint32_t width = BigEndian(bytes.data() + 16, 4), height = BigEndian(bytes.data() + 20, 4);
  if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) return std::nullopt;
  return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

struct JpegFrame {
  PixelSize Size;
  bool Progressive = false;
};

std::optional<JpegFrame> JpegFrameOf(std::span<const std::uint8_t> bytes) {
  if (!LooksLikeJpeg(bytes)) return std::nullopt;
  // Markers after the start of image, each with a two-byte length, until a start of frame.
  std::size_t at = 2;
  while (at + 4 <= bytes.size()) {
    // Stray bytes before a marker are passed over, as the decoder itself does: a file with one is
    // still measured, and so still decoded within its bound.
    if (bytes[at] != 0xFF) {
      ++at;
      continue;
    }
    const std::uint8_t marker = bytes[at + 1];
    if (marker == 0xFF) {
      ++at;
      continue;
    }
    const std::size_t length = BigEndian(bytes.data() + at + 2, 2);
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (at + 9 > bytes.size()) return std::nullopt;
      const int height = static_cast<int>(BigEndian(bytes.data() + at + 5, 2));
      const int width = static_cast<int>(BigEndian(bytes.data() + at + 7, 2));
      if (width == 0 || height == 0) return std::nullopt;
      // Progressive frames: baseline's three kinds, then the differential and arithmetic ones.
      const bool progressive = marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
      return JpegFrame{{width, height}, progressive};
    }
    if (length < 2) return std::nullopt;
    at += 2 + length;
  }
  return std::nullopt;
}

struct PngReader {
  std::span<const std::uint8_t> Bytes;
  std::size_t Offset = 0;
};

void ReadPng(png_structp png, png_bytep data, png_size_t length) {
  auto* reader = static_cast<PngReader*>(png_get_io_ptr(png));
  if (reader->Bytes.size() - reader->Offset < length) png_error(png, "truncated");
  std::memcpy(data, reader->Bytes.data() + reader->Offset, length);
  reader->Offset += length;
}

void SilentPngWarning(png_structp, png_const_charp) {}
void PngErrorJump(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}

// Rows as 8-bit RGBA whatever the file holds. An interlaced file shrunk to half its height or less is
// read from its last pass alone (every odd row, whole); one shrunk less is read whole, which its bound
// keeps to four times the result.
cairo_surface_t* DecodePngFitting(std::span<const std::uint8_t> bytes, PixelSize size, PixelSize bound,
                                  const base::CancellationToken& cancellation) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngErrorJump, SilentPngWarning);
  if (!png) return nullptr;
  png_infop info = png_create_info_struct(png);
  PngReader reader{bytes};
  // Only plain state below the jump: what it skips holds no destructor.
  RowShrinker* volatile shrinker = nullptr;
  std::uint8_t* volatile rows = nullptr;
  if (setjmp(png_jmpbuf(png))) {
    delete shrinker;
    delete[] rows;
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return nullptr;
  }
  if (!info) png_error(png, "no memory");
  png_set_read_fn(png, &reader, ReadPng);
  png_set_user_limits(png, 0x7FFFFFFF, 0x7FFFFFFF);
  png_read_info(png, info);
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  const bool interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const PixelSize out = FitInside(size, bound);
  shrinker = new RowShrinker(size.Width, size.Height, out.Width, out.Height);
  if (!shrinker->Ready()) png_error(png, "no memory");
  const std::size_t rowBytes =
      std::max<std::size_t>(png_get_rowbytes(png, info), static_cast<std::size_t>(size.Width) * 4);
  if (!interlaced) {
    rows = new std::uint8_t[rowBytes];
    for (int y = 0; y < size.Height; ++y) {
      if (cancellation.IsCancellationRequested()) png_error(png, "cancelled");
      png_read_row(png, rows, nullptr);
      shrinker->AddRgbaRow(y, rows, false);
    }
  } else if (out.Height * 2 <= size.Height) {
    // The last pass fills each odd row whole; earlier passes are read past.
    rows = new std::uint8_t[rowBytes];
    for (int pass = 0; pass < passes; ++pass) {
      for (int y = 0; y < size.Height; ++y) {
        if (cancellation.IsCancellationRequested()) png_error(png, "cancelled");
        png_read_row(png, rows, nullptr);
        if (pass == passes - 1 && y % 2 == 1) shrinker->AddRgbaRow(y, rows, false);
      }
    }
  } else {
    // Read whole (four times the result at most): asked once, before anything is held.
    if (cancellation.IsCancellationRequested()) png_error(png, "cancelled");
    rows = new std::uint8_t[rowBytes * static_cast<std::size_t>(size.Height)];
    std::vector<png_bytep> pointers(static_cast<std::size_t>(size.Height));
    for (int y = 0; y < size.Height; ++y) pointers[static_cast<std::size_t>(y)] = rows + rowBytes * y;
    png_read_image(png, pointers.data());
    for (int y = 0; y < size.Height; ++y) shrinker->AddRgbaRow(y, rows + rowBytes * y, false);
  }
  cairo_surface_t* surface = shrinker->Finish();
  delete shrinker;
  delete[] rows;
  png_destroy_read_struct(&png, &info, nullptr);
  return surface;
}

}  // namespace

std::optional<PixelSize> EncodedPixelSize(std::span<const std::uint8_t> bytes) {
  if (auto png = PngSize(bytes)) return png;
  if (auto jpeg = JpegFrameOf(bytes)) return jpeg->Size;
  return std::nullopt;
}

bool IsProgressiveJpeg(std::span<const std::uint8_t> bytes) {
  const auto jpeg = JpegFrameOf(bytes);
  return jpeg && jpeg->Progressive;
}

PixelSize FitInside(PixelSize source, PixelSize bound) {
  const double scale = std::min({1.0, static_cast<double>(bound.Width) / source.Width,
                                 static_cast<double>(bound.Height) / source.Height});
  return {std::max(1, static_cast<int>(std::lround(source.Width * scale))),
          std::max(1, static_cast<int>(std::lround(source.Height * scale)))};
}

cairo_surface_t* DecodeFitting(std::span<const std::uint8_t> bytes, PixelSize bound,
                               const base::CancellationToken& cancellation) {
  // Only the result is held, so the picture's own sides may pass the largest surface's; a row of the
  // widest still takes a few megabytes.
  const auto size = EncodedPixelSize(bytes);
  if (!size || size->Width > MaxFittedSide || size->Height > MaxFittedSide || bound.Width < 1 ||
      bound.Height < 1)
    return nullptr;
  return LooksLikeJpeg(bytes) ? DecodeJpegFitting(bytes, FitInside(*size, bound), cancellation)
                              : DecodePngFitting(bytes, *size, bound, cancellation);
}

}  // namespace tirsane::gfx::detail
