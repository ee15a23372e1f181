// Path data from icon files and markup: arbitrary bytes either parse or are refused with an argument
// error, never a crash or a hang.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/Exceptions.h"
#include "tirsane/gfx/Path.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    tirsane::gfx::Path path = tirsane::gfx::Path::FromSvgPathData(text);
    (void)path.Bounds();
  } catch (const base::ArgumentException&) {
  }
  return 0;
}
