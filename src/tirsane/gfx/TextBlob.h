#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "tirsane/gfx/Font.h"
#include "tirsane/gfx/Point.h"
#include "tirsane/gfx/Rect.h"

namespace tirsane::gfx {

namespace detail {
struct ShapedRun;
}

// A shaped line of text with the font it was shaped for, ready to draw again and again.
class TextBlob {
 public:
  // Shapes through the shared run cache; null for empty text, as there is nothing to draw.
  static std::shared_ptr<const TextBlob> Create(std::string_view text, const gfx::Font& font);

  TextBlob(gfx::Font font, std::shared_ptr<const detail::ShapedRun> run);

  const gfx::Font& Font() const { return font_; }
  // Advance width in pixels.
  float Width() const;
  // Ink box relative to the origin on the baseline.
  Rect Bounds() const;
  size_t GlyphCount() const;
  uint32_t GlyphAt(size_t i) const;
  // Pen position of glyph i relative to the origin, in pixels.
  Point PositionAt(size_t i) const;

  const std::shared_ptr<const detail::ShapedRun>& RunPtr() const { return run_; }

 private:
  gfx::Font font_;
  std::shared_ptr<const detail::ShapedRun> run_;
};

}  // namespace tirsane::gfx
