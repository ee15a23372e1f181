#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tirsane/gfx/Font.h"
#include "tirsane/gfx/FontStyle.h"
#include "tirsane/gfx/Paint.h"
#include "tirsane/gfx/TextAlign.h"
#include "tirsane/gfx/Typeface.h"

namespace tirsane {

namespace gfx {
class Canvas;
}

// Measures and draws one line of text so that every character the primary font lacks is drawn with a
// typeface the system finds for it. Every single-line text a control draws or measures goes through
// here. Safe from any thread: the fallback cache is locked.
class GlyphFallback {
 public:
  // What a fallback is looked up by: the primary typeface's family and style, and the character.
  struct Key {
    std::string Family;
    std::int32_t Weight = 0;
    std::int32_t Width = 0;
    gfx::FontSlant Slant = gfx::FontSlant::Upright;
    std::int32_t Codepoint = 0;

    bool operator==(const Key&) const = default;
    std::string ToString() const;
  };

  // A piece of the line and the typeface that draws it (null: the primary font).
  struct Run {
    std::string Text;
    std::shared_ptr<gfx::Typeface> Fallback;

    bool operator==(const Run&) const = default;
    std::string ToString() const;
  };

  // The font maps the code point to a real glyph (not glyph 0).
  static bool CanRender(const gfx::Font& font, char32_t codepoint);
  // Null when the font can render the code point, else the cached or newly found fallback (null when
  // no installed font has the character; that answer is cached too).
  static std::shared_ptr<gfx::Typeface> Resolve(const gfx::Font& font, char32_t codepoint);
  static bool NeedsFallback(std::string_view text, const gfx::Font& font);
  // Runs covering the text in order, split where the resolved typeface changes.
  static std::vector<Run> Segment(std::string_view text, const gfx::Font& font);
  // The advance width as Draw lays the text out.
  static float Measure(std::string_view text, const gfx::Font& font);
  // Baseline at y; the alignment places the whole line relative to x.
  static void Draw(gfx::Canvas& canvas, std::string_view text, float x, float y, gfx::TextAlign align,
                   const gfx::Font& font, const gfx::Paint& paint);

  // Entries of the process-wide fallback cache, for diagnostics.
  static std::size_t CacheCount();
};

}  // namespace tirsane
