/*
 * Paints a fixed-size tick box in layers, fill, outline and then mark, with one paint object
 * carried from step to step.
 */
#include "tirsane/data/detail/TickBox.h"

#include "tirsane/gfx/Canvas.h"
#include "tirsane/icons/IconRenderer.h"
#include "tirsane/theme/Theme.h"

namespace tirsane::detail {

void DrawTickBox(gfx::Canvas& canvas, const gfx::Rect& cell, bool checked, bool mixed, bool enabled) {
  constexpr float kSize = 14;
  const ColorTokens& colors = Theme::Current()->Colors;
  const gfx::Rect box = gfx::Rect::FromXYWH(cell.MidX() - kSize / 2, cell.MidY() - kSize / 2, kSize, kSize);
  const bool accent = checked || mixed;
  gfx::Paint paint;
  paint.IsAntialias = true;
  // Being disabled outranks being ticked: the accent fill shows only on an enabled box.
  paint.Color = !enabled ? colors.ControlDisabled : accent ? colors.Accent : colors.Surface;
  canvas.DrawRoundRect(box, 3, 3, paint);
  paint.Style = gfx::PaintStyle::Stroke;
  paint.StrokeWidth = 1;
  paint.Color = !enabled ? colors.BorderDisabled : accent ? colors.Accent : colors.Border;
  // The one-pixel stroke is centred on its path, so moving in half a pixel keeps it inside the
  // box; the radius shrinks by the same half.
  canvas.DrawRoundRect(box.Inflate(-0.5f, -0.5f), 2.5f, 2.5f, paint);
  if (mixed && !checked) {
    paint.StrokeWidth = 2;
    paint.Color = colors.TextOnAccent;
    canvas.DrawLine(box.Left + 3.5f, box.MidY(), box.Right - 3.5f, box.MidY(), paint);
  }
  if (checked) IconRenderer::Draw(canvas, IconGlyph::Check, box, colors.TextOnAccent, 1.8f);
}

}  // namespace tirsane::detail
