#include "tirsane/data/TextItemElement.h"

#include "tirsane/gfx/Canvas.h"
#include "tirsane/text/GlyphFallback.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

void TextItemElement::OnDraw(gfx::Canvas& canvas) {
  if (text_.empty()) return;
  auto theme = Theme::Current();
  gfx::Font font = theme->Typography.Font(14);
  const gfx::FontMetrics metrics = font.Metrics();
  const gfx::Rect& b = Bounds();
  gfx::Paint paint = gfx::FillPaint(IsEffectivelyEnabled() ? theme->Colors.Text : theme->Colors.TextDisabled);
  GlyphFallback::Draw(canvas, text_, b.Left + 10, b.MidY() - (metrics.Ascent + metrics.Descent) / 2,
                      gfx::TextAlign::Left, font, paint);
}

}  // namespace tirsane
