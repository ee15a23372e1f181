/*
 * Paints a pill in one colour at three strengths: a faint fill, a stronger outline, and the text
 * in the colour as passed.
 */
#include "tirsane/controls/ChipRenderer.h"

#include "tirsane/controls/detail/ControlVisuals.h"
#include "tirsane/gfx/Canvas.h"

namespace tirsane {

void ChipRenderer::Draw(gfx::Canvas& canvas, const gfx::Rect& rect, std::string_view text, gfx::Color color,
                        const gfx::Font& font) {
  float radius = rect.Height() / 2;
  canvas.DrawRoundRect(rect, radius, radius, detail::FillPaint(color.WithAlpha(34)));
  canvas.DrawRoundRect(rect, radius, radius, detail::StrokePaint(color.WithAlpha(102), 1));
  // With an ascent of −10 and a descent of 2, the baseline falls 4 below the middle.
  gfx::FontMetrics m = font.Metrics();
  detail::DrawText(canvas, text, rect.MidX(), rect.Top + radius - (m.Ascent + m.Descent) / 2, font, color,
                   gfx::TextAlign::Center);
}

}  // namespace tirsane
