#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "tirsane/gfx/Rect.h"

namespace tirsane::gfx {
class Typeface;
}

namespace tirsane::gfx::detail {

// One line of text shaped with one typeface, in ems (multiply by the font size for pixels), y down.
// Independent of size because shaping reads unhinted design-unit advances.
struct ShapedRun {
  std::vector<uint32_t> Glyphs;
  std::vector<float> X;
  std::vector<float> Y;
  float Advance = 0;

  static std::shared_ptr<const ShapedRun> Shape(const Typeface& typeface, std::string_view text);
  // Ink box relative to the origin. Reading outline extents costs more than shaping (CFF charstrings),
  // and few callers want it, so it is worked out on first request.
  Rect InkBounds() const;

 private:
  const Typeface* typeface_ = nullptr;  // kept alive by whoever holds the run with its font
  mutable std::once_flag inkOnce_;
  mutable Rect ink_;
};

}  // namespace tirsane::gfx::detail
