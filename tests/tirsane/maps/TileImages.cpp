/*
 * Builds tile images in memory, so the map tests need no image files. PNG goes through gfx::Image
 * and JPEG through libjpeg directly, and both come back as strings of raw bytes, which AsBytes
 * turns into the type a tile source returns.
 */
#include "tirsane/maps/TileImages.h"

#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include "tirsane/gfx/Image.h"

namespace tirsane::maps::tests {
namespace {

std::vector<uint32_t> Pixels(uint32_t argb, int size) {
  std::vector<uint32_t> pixels(static_cast<size_t>(size) * size, argb);
  for (int i = 0; i < size; ++i) {
    pixels[static_cast<size_t>(size / 2) * size + i] = 0xFF202020;
    pixels[static_cast<size_t>(i) * size + size / 2] = 0xFF202020;
  }
  return pixels;
}

}  // namespace

std::string PngTile(uint32_t argb, int size) {
  auto bytes = gfx::Image::FromPixels(size, size, Pixels(argb, size))->EncodePng();
  return std::string(bytes.begin(), bytes.end());
}

std::string JpegTile(uint32_t rgb, int size) {
  const std::vector<uint32_t> pixels = Pixels(rgb | 0xFF000000, size);
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  // Must be set before jpeg_create_compress, which may already report through it. The standard
  // handler ends the process on a fatal error, hence no error checks below.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long length = 0;
  jpeg_mem_dest(&info, &buffer, &length);
  info.image_width = static_cast<JDIMENSION>(size);
  info.image_height = static_cast<JDIMENSION>(size);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults are derived from in_color_space, so that comes first; the quality comes after, or
  // the defaults would overwrite it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<size_t>(size) * 3);
  while (info.next_scanline < info.image_height) {
    for (int x = 0; x < size; ++x) {
      const uint32_t p = pixels[static_cast<size_t>(info.next_scanline) * size + x];
      row[x * 3] = (p >> 16) & 0xFF;
      row[x * 3 + 1] = (p >> 8) & 0xFF;
      row[x * 3 + 2] = p & 0xFF;
    }
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // libjpeg allocates the buffer with malloc and settles pointer and length in
  // jpeg_finish_compress, so the bytes are copied only now, and freeing them is left to the
  // caller.
  std::string bytes(reinterpret_cast<char*>(buffer), length);
  std::free(buffer);
  return bytes;
}

std::string FalseColourTile(double share) {
  // The sampling visits every fourth row: colour whole bands of sampled rows.
  const int size = 256, sampledRows = size / 4;
  // Rounds to the nearest of 64 bands: 0.5 gives 32, and 0.05 gives 3.2, so 3.
  const int colouredRows = static_cast<int>(share * sampledRows + 0.5);
  std::vector<uint32_t> pixels(static_cast<size_t>(size) * size, 0xFF507050);
  for (int band = 0; band < colouredRows; ++band)
    for (int dy = 0; dy < 4; ++dy)
      for (int x = 0; x < size; ++x) pixels[static_cast<size_t>(band * 4 + dy) * size + x] = 0xFFF02020;
  auto bytes = gfx::Image::FromPixels(size, size, pixels)->EncodePng();
  return std::string(bytes.begin(), bytes.end());
}

TileBytes AsBytes(const std::string& text) {
  return TileBytes(text.begin(), text.end());
}

}  // namespace tirsane::maps::tests
