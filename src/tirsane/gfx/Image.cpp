/*
 * Makes immutable images on Cairo ARGB32 surfaces from raw pixels, encoded bytes, files or larger
 * images. Each maker obtains a finished surface, then hands it to an ImageImpl inside a shared
 * const Image. Bytes that do not decode give null, while wrong arguments and pictures stating too
 * many pixels throw. FromFile goes through FromEncoded and so decodes at full size;
 * FromEncodedFitting judges the header before decoding, and ShrunkToFit reduces pixels already
 * held.
 */
#include "tirsane/gfx/Image.h"

#include <algorithm>
#include <cstring>

#include "base/Exceptions.h"
#include "base/Files.h"
#include "base/FrameThreadReads.h"
#include "base/NumberFormat.h"
#include "tirsane/gfx/detail/CairoPixels.h"
#include "tirsane/gfx/detail/FittedDecoder.h"
#include "tirsane/gfx/detail/ImageImpl.h"
#include "tirsane/gfx/detail/JpegDecoder.h"
#include "tirsane/gfx/detail/RowShrinker.h"

namespace tirsane::gfx {
namespace {

// "12,000 × 9,000".
std::string SizeText(Image::Size size) {
  return base::Format(static_cast<std::int32_t>(size.Width), "N0") + " \u00D7 " +
         base::Format(static_cast<std::int32_t>(size.Height), "N0");
}

}  // namespace

Image::Image(std::unique_ptr<detail::ImageImpl> impl) : impl_(std::move(impl)) {}
Image::~Image() = default;

std::shared_ptr<const Image> Image::FromPixels(int width, int height, std::span<const uint32_t> argb) {
  // Comes before the count check, so the product below is taken from sizes already in range and
  // cannot wrap.
  detail::CheckSurfaceSize(width, height);
  if (argb.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
    throw base::ArgumentException("The pixel count must be width times height.", "argb");
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  // Cairo reports failure through an error surface rather than a null pointer, hence the status
  // test.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    throw base::InvalidOperationException("The image could not be allocated.");
  }
  // Cairo requires a flush before its pixels are touched directly and a mark_dirty afterwards;
  // without them it may work from stale contents.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    // The stride counts bytes and may exceed width × 4, so the row start is found in bytes before
    // the cast to pixels.
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
    // ARGB32 holds premultiplied colour: half-transparent red 0x80FF0000 is stored as 0x80800000.
    for (int x = 0; x < width; ++x) row[x] = detail::Premultiply(argb[static_cast<size_t>(y) * width + x]);
  }
  cairo_surface_mark_dirty(surface);
  return std::make_shared<const Image>(std::make_unique<detail::ImageImpl>(surface));
}

std::shared_ptr<const Image> Image::FromEncoded(std::span<const uint8_t> bytes) {
  base::FrameThreadReads::Check("Image::FromEncoded", {});
  // JPEG is recognised by its bytes; all other input goes to Cairo's PNG reader, whose failure
  // covers unknown formats as well.
  if (detail::LooksLikeJpeg(bytes)) {
    cairo_surface_t* jpeg = detail::DecodeJpeg(bytes);
    if (!jpeg) return nullptr;
    return std::make_shared<const Image>(std::make_unique<detail::ImageImpl>(jpeg));
  }
  struct Reader {
    std::span<const uint8_t> Bytes;
    size_t Offset = 0;
  } reader{bytes};
  // Captures nothing, so it converts to the plain function pointer Cairo takes; the read position
  // travels in the closure argument.
  auto read = [](void* closure, unsigned char* data, unsigned int length) {
    auto* r = static_cast<Reader*>(closure);
    // Offset never passes the size, so the subtraction cannot wrap. A request for more than is
    // left fails whole, which makes a truncated PNG an error.
    if (r->Bytes.size() - r->Offset < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, r->Bytes.data() + r->Offset, length);
    r->Offset += length;
    return CAIRO_STATUS_SUCCESS;
  };
  cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(read, &reader);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  // Grey and opaque PNGs come back as other formats; drawing and reading expect ARGB32.
  if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) {
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    cairo_surface_t* converted = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(converted);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    surface = converted;
  }
  if (cairo_image_surface_get_width(surface) < 1 || cairo_image_surface_get_height(surface) < 1) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  return std::make_shared<const Image>(std::make_unique<detail::ImageImpl>(surface));
}

std::shared_ptr<const Image> Image::FromFile(const std::string& path) {
  // The one road of the file readers: a FIFO or a device put in the file's place is refused unopened.
  std::optional<std::string> bytes;
  try {
    bytes = base::Files::ReadRegularFile(path, FileLimit);
  } catch (const base::IOException&) {
    // An IOException while reading ends like a missing file; other exceptions pass through to the
    // caller.
    return nullptr;
  }
  if (!bytes) return nullptr;
  return FromEncoded(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
}

std::optional<Image::Size> Image::EncodedSize(std::span<const uint8_t> bytes) {
  const auto size = detail::EncodedPixelSize(bytes);
  if (!size) return std::nullopt;
  return Size{size->Width, size->Height};
}

std::optional<std::string> Image::PixelLimitSentence(Size size) {
  // Widened before multiplying, as two large int sides would overflow. Exactly 16384 × 16384 =
  // 268,435,456 still passes; 20,000 × 20,000 = 400,000,000 does not, and the division below names
  // the limit as 268.
  if (static_cast<std::uint64_t>(size.Width) * static_cast<std::uint64_t>(size.Height) <= MaxPixels)
    return std::nullopt;
  return "The image is " + SizeText(size) + " pixels, more than the " + std::to_string(MaxPixels / 1000000) +
         " megapixels an image may have.";
}

std::shared_ptr<const Image> Image::FromEncodedFitting(std::span<const uint8_t> bytes, int maxWidth,
                                                       int maxHeight,
                                                       const base::CancellationToken& cancellation) {
  base::FrameThreadReads::Check("Image::FromEncodedFitting", {});
  // Bytes whose header cannot be read are not decoded whole instead: nothing is shown unbounded.
  const auto size = EncodedSize(bytes);
  if (!size) return nullptr;
  // Both limits are tested on the header's size alone, before any pixel is decoded. A progressive
  // JPEG over both gets this general sentence, as it is tested first.
  if (auto sentence = PixelLimitSentence(*size)) throw base::IOException(*sentence);
  if (detail::IsProgressiveJpeg(bytes) &&
      static_cast<std::uint64_t>(size->Width) * static_cast<std::uint64_t>(size->Height) >
          detail::ProgressiveMaxPixels)
    throw base::IOException(
        "The image is a progressive JPEG of " + SizeText(*size) + " pixels, more than the " +
        std::to_string(detail::ProgressiveMaxPixels / 1000000) + " megapixels such a picture may have.");
  cairo_surface_t* surface = detail::DecodeFitting(bytes, {maxWidth, maxHeight}, cancellation);
  if (!surface) {
    // A null surface stands for a cancelled decode as well as a failed one; the token tells them
    // apart, throwing for the first and leaving null for the second.
    cancellation.ThrowIfCancellationRequested();
    return nullptr;
  }
  return std::make_shared<const Image>(std::make_unique<detail::ImageImpl>(surface));
}

std::shared_ptr<const Image> Image::ShrunkToFit(const std::shared_ptr<const Image>& image, int maxWidth,
                                                int maxHeight) {
  if (!image) return nullptr;
  const detail::PixelSize source{image->Width(), image->Height()};
  // Limits of 0 or less count as 1, so the box to fit always has an area.
  const detail::PixelSize out = detail::FitInside(source, {std::max(1, maxWidth), std::max(1, maxHeight)});
  // Shares the same object instead of copying, which works because images never change.
  if (out.Width == source.Width && out.Height == source.Height) return image;
  cairo_surface_t* from = image->impl_->Surface;
  cairo_surface_flush(from);
  const unsigned char* data = cairo_image_surface_get_data(from);
  const int stride = cairo_image_surface_get_stride(from);
  detail::RowShrinker shrinker(source.Width, source.Height, out.Width, out.Height);
  if (!shrinker.Ready()) return nullptr;
  // Every source row is added once, top to bottom, before Finish. The rows are already
  // premultiplied, so they go in without conversion.
  for (int y = 0; y < source.Height; ++y)
    shrinker.AddPremultipliedRow(y,
                                 reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride));
  return std::make_shared<const Image>(std::make_unique<detail::ImageImpl>(shrinker.Finish()));
}

int Image::Width() const {
  return cairo_image_surface_get_width(impl_->Surface);
}
int Image::Height() const {
  return cairo_image_surface_get_height(impl_->Surface);
}
// Premultiplying to 8 bits rounds, so a faint pixel given to FromPixels may read back slightly
// changed, and one with alpha 0 loses its colour.
std::vector<uint32_t> Image::ReadPixels() const {
  return detail::ReadStraightPixels(impl_->Surface);
}

Color Image::GetPixel(int x, int y) const {
  // x is tested first, so a point outside in both directions is reported as x.
  if (x < 0 || x >= Width()) throw base::ArgumentOutOfRangeException("x");
  if (y < 0 || y >= Height()) throw base::ArgumentOutOfRangeException("y");
  return Color(detail::PixelAt(impl_->Surface, x, y));
}

std::vector<uint8_t> Image::EncodePng() const {
  return detail::EncodePng(impl_->Surface);
}

std::vector<uint8_t> Image::EncodePng(int level) const {
  return detail::EncodePng(impl_->Surface, level);
}

}  // namespace tirsane::gfx
