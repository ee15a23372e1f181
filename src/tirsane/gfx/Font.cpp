/*
 * Scales a typeface's metrics and shaped runs, both kept for size 1, to pixels by multiplying with
 * the font's size. One shaped run per text therefore serves every size. The setters replace a null
 * typeface by the default and keep the size finite and never negative.
 */
#include "tirsane/gfx/Font.h"

#include <cmath>

#include "tirsane/gfx/ShapedRunCache.h"
#include "tirsane/gfx/detail/ShapedRun.h"
#include "tirsane/gfx/detail/TypefaceImpl.h"

namespace tirsane::gfx {

Font::Font() : typeface_(Typeface::Default()) {}

Font::Font(std::shared_ptr<gfx::Typeface> typeface, float size) : typeface_(std::move(typeface)) {
  if (!typeface_) typeface_ = Typeface::Default();
  SetSize(size);
}

void Font::SetTypeface(std::shared_ptr<gfx::Typeface> typeface) {
  typeface_ = typeface ? std::move(typeface) : Typeface::Default();
}

void Font::SetSize(float size) {
  // NaN fails the first test and infinity the second, so both end as 0.
  size_ = size > 0 && std::isfinite(size) ? size : 0;
}

FontMetrics Font::Metrics() const {
  const detail::TypefaceImpl& t = typeface_->Impl();
  float s = size_;
  return {t.Top * s,
          t.Ascent * s,
          t.Descent * s,
          t.Bottom * s,
          t.Leading * s,
          t.CapHeight * s,
          t.XHeight * s,
          t.UnderlinePosition * s,
          t.UnderlineThickness * s};
}

float Font::Spacing() const {
  const detail::TypefaceImpl& t = typeface_->Impl();
  // Ascent is negative, so subtracting it adds height: ascent -0.9, descent 0.25 and leading 0 at
  // size 20 give 23.
  return (t.Descent - t.Ascent + t.Leading) * size_;
}

float Font::MeasureText(std::string_view text, Rect* bounds) const {
  if (text.empty() || size_ == 0) {
    // Cleared here too, so the caller never reads a stale box.
    if (bounds) *bounds = {};
    return 0;
  }
  auto run = ShapedRunCache::Shared().Get(*typeface_, text);
  if (bounds) {
    const Rect ink = run->InkBounds();
    *bounds = {ink.Left * size_, ink.Top * size_, ink.Right * size_, ink.Bottom * size_};
  }
  return run->Advance * size_;
}

}  // namespace tirsane::gfx
