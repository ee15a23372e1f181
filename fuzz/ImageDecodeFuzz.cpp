// Map tiles and attached pictures come from outside: arbitrary bytes either decode to an image or are
// refused with a null (or, for a header that states too many pixels, the limit's sentence), never a
// crash, a hang or an exit from inside the PNG or JPEG library.
#include <cstddef>
#include <cstdint>
#include <span>

#include "base/Exceptions.h"
#include "tirsane/gfx/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  auto image = tirsane::gfx::Image::FromEncoded(bytes);
  if (image) (void)image->GetPixel(image->Width() - 1, image->Height() - 1);
  (void)tirsane::gfx::Image::EncodedSize(bytes);
  try {
    auto fitted = tirsane::gfx::Image::FromEncodedFitting(bytes, 64, 48);
    if (fitted) (void)fitted->GetPixel(fitted->Width() - 1, fitted->Height() - 1);
  } catch (const base::IOException&) {
  }
  return 0;
}
