#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "tirsane/gfx/FontMetrics.h"
#include "tirsane/gfx/Rect.h"
#include "tirsane/gfx/Typeface.h"

namespace tirsane::gfx {

enum class FontHinting { None, Slight, Normal, Full };
enum class FontEdging { Alias, Antialias, SubpixelAntialias };

// A typeface at a size with its rendering settings; a cheap value. Measuring needs no canvas and may
// run on any thread. Layout always uses the typeface's unhinted, fractional advances.
class Font {
 public:
  // The default typeface at 12 px.
  Font();
  explicit Font(std::shared_ptr<gfx::Typeface> typeface, float size = 12);

  const std::shared_ptr<gfx::Typeface>& Typeface() const { return typeface_; }
  // Null selects the default typeface.
  void SetTypeface(std::shared_ptr<gfx::Typeface> typeface);
  float Size() const { return size_; }
  // Negative and NaN sizes become 0 (nothing is drawn, everything measures 0).
  void SetSize(float size);
  // Glyphs placed at quarter-pixel positions; off, each glyph starts on a whole pixel.
  bool Subpixel() const { return subpixel_; }
  void SetSubpixel(bool on) { subpixel_ = on; }
  FontHinting Hinting() const { return hinting_; }
  void SetHinting(FontHinting hinting) { hinting_ = hinting; }
  FontEdging Edging() const { return edging_; }
  void SetEdging(FontEdging edging) { edging_ = edging; }

  FontMetrics Metrics() const;
  // Recommended distance between baselines: descent − ascent + leading.
  float Spacing() const;
  // The advance width of the text (UTF-8, shaped as one run); `bounds`, when given, receives the ink
  // box relative to the origin on the baseline.
  float MeasureText(std::string_view text, Rect* bounds = nullptr) const;
  uint32_t GetGlyph(char32_t codepoint) const { return typeface_->GetGlyph(codepoint); }
  bool ContainsGlyph(char32_t codepoint) const { return typeface_->ContainsGlyph(codepoint); }

 private:
  std::shared_ptr<gfx::Typeface> typeface_;
  float size_ = 12;
  bool subpixel_ = false;
  FontHinting hinting_ = FontHinting::Normal;
  FontEdging edging_ = FontEdging::Antialias;
};

}  // namespace tirsane::gfx
