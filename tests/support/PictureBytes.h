#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

// Pictures made for the tests of what decodes them; for executables that link the toolkit (and so
// libjpeg).
namespace test_support {

// A JPEG of one grey, `width` × `height`, baseline or progressive.
inline std::vector<uint8_t> GreyJpeg(int width, int height, bool progressive) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long length = 0;
  jpeg_mem_dest(&info, &buffer, &length);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 1;
  info.in_color_space = JCS_GRAYSCALE;
  jpeg_set_defaults(&info);
  if (progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<size_t>(width), 0x80);
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::vector<uint8_t> bytes(buffer, buffer + length);
  std::free(buffer);
  return bytes;
}

// Only the start of a progressive JPEG stating `side` × `side`: what its header says before its scans.
inline std::vector<uint8_t> ProgressiveJpegHeader(int side) {
  const auto hi = static_cast<uint8_t>(side >> 8), lo = static_cast<uint8_t>(side & 0xFF);
  return {0xFF, 0xD8, 0xFF, 0xC2, 0x00, 0x0B, 0x08, hi, lo, hi, lo, 0x01, 0x01, 0x11, 0x00};
}

}  // namespace test_support
