/*
 * Draws an icon centred in a rectangle by the first means that has it: font character, filled
 * outline, then built-in strokes. The shorter Draw supplies the embedded typeface and calls the
 * longer one, which does the work. Outlines are parsed once and shared through a locked cache.
 */
#include "tirsane/icons/IconRenderer.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <unordered_map>

#include "base/Utf16.h"
#include "tirsane/gfx/Font.h"
#include "tirsane/gfx/Paint.h"
#include "tirsane/gfx/Path.h"
#include "tirsane/icons/FluentIconData.h"
#include "tirsane/icons/IconFont.h"
#include "tirsane/icons/IconSketch.h"

namespace tirsane {
namespace {

// Parsed outlines live for the process: parsing on every frame would dominate icon drawing.
class OutlineCache {
 public:
  // The glyph alone is the key, so a glyph must come with the same data each time. The lock is
  // held while parsing, so no glyph is parsed twice.
  std::shared_ptr<const gfx::Path> Get(IconGlyph glyph, std::string_view data) {
    std::lock_guard lock(mutex_);
    auto found = paths_.find(glyph);
    if (found != paths_.end()) return found->second;
    auto path = std::make_shared<gfx::Path>();
    try {
      *path = gfx::Path::FromSvgPathData(data);
    } catch (...) {
      // Kept empty so that bad data is parsed once and then draws nothing.
      *path = gfx::Path();
    }
    paths_.emplace(glyph, path);
    return path;
  }

 private:
  std::mutex mutex_;
  std::unordered_map<IconGlyph, std::shared_ptr<const gfx::Path>> paths_;
};

OutlineCache& Outlines() {
  static OutlineCache cache;
  return cache;
}

std::string Utf8(char32_t codePoint) {
  std::string text;
  base::AppendUtf8(text, codePoint);
  return text;
}

}  // namespace

void IconRenderer::Draw(gfx::Canvas& canvas, IconGlyph glyph, const gfx::Rect& rect, gfx::Color color,
                        float strokeWidth) {
  if (glyph == IconGlyph::None) return;
  Draw(canvas, glyph, rect, color, strokeWidth, IconFont::Typeface());
}

void IconRenderer::Draw(gfx::Canvas& canvas, IconGlyph glyph, const gfx::Rect& rect, gfx::Color color,
                        float strokeWidth, const std::shared_ptr<gfx::Typeface>& iconTypeface) {
  if (glyph == IconGlyph::None) return;
  float w = rect.Width();
  float h = rect.Height();
  // Written as negations so that NaN sizes are turned away too.
  if (!(w > 0) || !(h > 0)) return;
  float side = std::min(w, h);
  float ox = rect.Left + w / 2 - side / 2;
  float oy = rect.Top + h / 2 - side / 2;

  if (iconTypeface) {
    if (auto entry = IconFont::Find(glyph)) {
      gfx::Font font(iconTypeface, side);
      gfx::Paint paint = gfx::FillPaint(color);
      std::string text = Utf8(entry->CodePoint);
      gfx::Rect ink;
      // Centres the ink, not the advance. Ink from 2 to 18 in a rectangle from 0 to 24 gives x =
      // 12 - 10 = 2, so the ink lands on 4 to 20.
      font.MeasureText(text, &ink);
      float x = rect.Left + w / 2 - (ink.Left + ink.Width() / 2);
      float y = rect.Top + h / 2 - (ink.Top + ink.Height() / 2);
      canvas.DrawText(text, x, y, font, paint);
      return;
    }
  }

  if (auto outline = FluentIconData::Find(glyph)) {
    auto path = Outlines().Get(glyph, outline->PathData);
    // Data that failed to parse ends here and does not fall back to the strokes.
    if (path->IsEmpty()) return;
    // Outlines are drawn on a 20-unit view; a taller or wider view is fitted and centred.
    float view = std::max(outline->ViewWidth, outline->ViewHeight);
    float scale = side / view;
    gfx::Paint paint = gfx::FillPaint(color);
    canvas.Save();
    // A 20 by 10 view on a side of 40 has scale 2 and moves down by (20 - 10) * 2 / 2 = 10. The
    // move comes before Scale, so it is in unscaled units.
    canvas.Translate(ox + (view - outline->ViewWidth) * scale / 2,
                     oy + (view - outline->ViewHeight) * scale / 2);
    canvas.Scale(scale);
    canvas.DrawPath(*path, paint);
    canvas.Restore();
    return;
  }

  IconSketch::Draw(canvas, glyph, ox, oy, side, color, strokeWidth);
}

}  // namespace tirsane
