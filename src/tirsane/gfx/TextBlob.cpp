/*
 * Pairs a shaped run with a font. Create asks the shared cache by typeface and text alone, so a
 * run carries no size, and the measures here multiply its values by the font's size.
 */
#include "tirsane/gfx/TextBlob.h"

#include "tirsane/gfx/ShapedRunCache.h"
#include "tirsane/gfx/detail/ShapedRun.h"

namespace tirsane::gfx {

std::shared_ptr<const TextBlob> TextBlob::Create(std::string_view text, const gfx::Font& font) {
  if (text.empty()) return nullptr;
  return std::make_shared<const TextBlob>(font, ShapedRunCache::Shared().Get(*font.Typeface(), text));
}

// The getters use the run unchecked, so it must not be null.
TextBlob::TextBlob(gfx::Font font, std::shared_ptr<const detail::ShapedRun> run)
    : font_(std::move(font)), run_(std::move(run)) {}

float TextBlob::Width() const {
  // An Advance of 2.5 at size 16 is 40 pixels.
  return run_->Advance * font_.Size();
}

Rect TextBlob::Bounds() const {
  float s = font_.Size();
  const Rect ink = run_->InkBounds();
  return {ink.Left * s, ink.Top * s, ink.Right * s, ink.Bottom * s};
}

size_t TextBlob::GlyphCount() const {
  return run_->Glyphs.size();
}
uint32_t TextBlob::GlyphAt(size_t i) const {
  return run_->Glyphs.at(i);
}
Point TextBlob::PositionAt(size_t i) const {
  return {run_->X.at(i) * font_.Size(), run_->Y.at(i) * font_.Size()};
}

}  // namespace tirsane::gfx
