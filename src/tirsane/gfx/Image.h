#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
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
  // Null when the file is missing, is not a regular file, is larger than FileLimit or does not decode.
  static std::shared_ptr<const Image> FromFile(const std::string& path);

  // The most pixels a picture a user hands in may state: a small file can state a picture of gigabytes.
  static constexpr std::uint64_t MaxPixels = 16384ull * 16384ull;
  static constexpr std::uintmax_t FileLimit = 64ull * 1024 * 1024;
  struct Size {
    int Width = 0;
    int Height = 0;
  };
  // The width and height a PNG's or JPEG's header states, read without decoding; nullopt for neither.
  static std::optional<Size> EncodedSize(std::span<const uint8_t> bytes);
  // "The image is 20,000 × 20,000 pixels, more than the 268 megapixels an image may have." for a size
  // over MaxPixels; nullopt within it.
  static std::optional<std::string> PixelLimitSentence(Size size);
  // Decodes PNG or JPEG bytes shrunk while they are read to fit inside maxWidth × maxHeight (the aspect
  // kept, never enlarged), so only the result is held. Null when the bytes are neither or do not decode
  // (a header it cannot read included: such bytes are never decoded whole); an IOException with
  // PixelLimitSentence when the header states more than MaxPixels, and one saying so for a progressive
  // JPEG over the 67 megapixels its decoder holds at once. Slow for a large picture: off the frame.
  // A cancelled decode stops at the next row with OperationCanceledException.
  static std::shared_ptr<const Image> FromEncodedFitting(std::span<const uint8_t> bytes, int maxWidth,
                                                         int maxHeight,
                                                         const base::CancellationToken& cancellation = {});
  // The image's pixels averaged down to fit inside maxWidth × maxHeight; the image itself when it fits.
  static std::shared_ptr<const Image> ShrunkToFit(const std::shared_ptr<const Image>& image, int maxWidth,
                                                  int maxHeight);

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
