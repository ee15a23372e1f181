// Map tiles come from outside: arbitrary bytes either decode to an image or are refused with a null,
// never a crash, a hang or an exit from inside the JPEG library.
#include <cstddef>
#include <cstdint>
#include <span>

#include "tirsane/gfx/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto image = tirsane::gfx::Image::FromEncoded(std::span<const std::uint8_t>(data, size));
  if (image) (void)image->GetPixel(image->Width() - 1, image->Height() - 1);
  return 0;
}
