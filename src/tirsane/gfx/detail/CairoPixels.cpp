#include "tirsane/gfx/detail/CairoPixels.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fmt/format.h>

#include "base/Exceptions.h"

namespace tirsane::gfx::detail {

uint32_t Premultiply(uint32_t argb) {
  uint32_t a = argb >> 24;
  if (a == 255) return argb;
  auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
  return (a << 24) | (mul((argb >> 16) & 0xFF) << 16) | (mul((argb >> 8) & 0xFF) << 8) | mul(argb & 0xFF);
}

uint32_t Unpremultiply(uint32_t p) {
  uint32_t a = p >> 24;
  if (a == 255) return p;
  if (a == 0) return 0;
  auto div = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
  return (a << 24) | (div((p >> 16) & 0xFF) << 16) | (div((p >> 8) & 0xFF) << 8) | div(p & 0xFF);
}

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
    std::memcpy(out.data() + static_cast<size_t>(y) * w, data + static_cast<size_t>(y) * stride,
                static_cast<size_t>(w) * 4);
  }
  for (uint32_t& p : out) p = Unpremultiply(p);
  return out;
}

std::vector<uint8_t> EncodePng(cairo_surface_t* surface) {
  std::vector<uint8_t> bytes;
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

void WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::string temp = path + ".tmp";
  std::FILE* file = std::fopen(temp.c_str(), "wb");
  if (!file) throw base::IOException(fmt::format("The file '{}' could not be created.", temp));
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  ok = std::fclose(file) == 0 && ok;
  std::error_code error;
  if (ok) std::filesystem::rename(temp, path, error);
  if (!ok || error) {
    std::filesystem::remove(temp, error);
    throw base::IOException(fmt::format("The file '{}' could not be written.", path));
  }
}

void CheckSurfaceSize(int width, int height) {
  if (width < 1 || width > 32767) {
    throw base::ArgumentOutOfRangeException("width", "The width must be between 1 and 32767 pixels.");
  }
  if (height < 1 || height > 32767) {
    throw base::ArgumentOutOfRangeException("height", "The height must be between 1 and 32767 pixels.");
  }
}

}  // namespace tirsane::gfx::detail
