/*
 * Gives print elements a shared choice of font and the start and baseline of a line within their
 * bounds.
 */
#include "tirsane/controls/PrintElement.h"

#include "tirsane/theme/Theme.h"

namespace tirsane {

PrintElement::PrintElement() {
  SetIsHitTestVisible(false);
}

gfx::Font PrintElement::FontFor(float size, bool bold, bool fixedPitch) {
  const TypographyTokens& typography = Theme::Current()->Typography;
  if (fixedPitch) return typography.FixedPitchFont(size);
  if (bold) return typography.BoldFont(size);
  return typography.Font(size);
}

float PrintElement::StartX(float lineWidth, PrintTextAlignment alignment) const {
  const gfx::Rect& b = Bounds();
  switch (alignment) {
    case PrintTextAlignment::Center:
      // A line wider than the bounds overhangs both sides equally: 120 in 100 starts 10 before
      // Left.
      return b.Left + (b.Width() - lineWidth) / 2;
    case PrintTextAlignment::Right:
      return b.Right - lineWidth;
    case PrintTextAlignment::Left:
    default:
      return b.Left;
  }
}

float PrintElement::Baseline(const gfx::Font& font) const {
  gfx::FontMetrics metrics = font.Metrics();
  const gfx::Rect& b = Bounds();
  // Ascent counts as negative: with -8 and a descent of 2, the baseline lies 3 below the middle.
  return b.Top + b.Height() / 2 - (metrics.Ascent + metrics.Descent) / 2;
}

}  // namespace tirsane
