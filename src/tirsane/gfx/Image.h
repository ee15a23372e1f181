#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "tirsane/gfx/Color.h"

namespace tirsane::gfx {

namespace detail {
class ImageImpl;
}

// Immutable raster pixels.
class Image {
 public:
  explicit Image(std::unique_ptr<detail::ImageImpl> impl);
  ~Image();
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  // Rows of straight 0xAARRGGBB pixels, width × height of them. Throws an argument error for a size
  // below 1×1 or above 32767, or a pixel count that does not match.
  static std::shared_ptr<const Image> FromPixels(int width, int height, std::span<const uint32_t> argb);
  // Decodes PNG or JPEG bytes; null when they are neither or do not decode, as a failed download or
  // asset is ordinary.
  static std::shared_ptr<const Image> FromEncoded(std::span<const uint8_t> bytes);
  // Null when the file is missing or does not decode.
  static std::shared_ptr<const Image> FromFile(const std::string& path);

  int Width() const;
  int Height() const;
  // Straight (not premultiplied) ARGB, rows top to bottom.
  std::vector<uint32_t> ReadPixels() const;
  Color GetPixel(int x, int y) const;
  std::vector<uint8_t> EncodePng() const;
  // At a zlib level from 0 (fastest) to 9 (smallest); decodes to the same pixels.
  std::vector<uint8_t> EncodePng(int level) const;

  detail::ImageImpl& Impl() const { return *impl_; }

 private:
  std::unique_ptr<detail::ImageImpl> impl_;
};

}  // namespace tirsane::gfx
