/*
 * Paints the track and thumbs of sliders in two layers each, with colours from the current theme.
 */
#include "tirsane/controls/detail/SliderVisuals.h"

#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Paint.h"
#include "tirsane/theme/Theme.h"

namespace tirsane::detail {

void DrawSliderTrack(gfx::Canvas& canvas, float left, float right, float centreY, float fromX, float toX,
                     bool enabled) {
  const ColorTokens& c = Theme::Current()->Colors;
  // The corner radius of 2 is half the 4-px height, which makes the ends full half circles.
  canvas.DrawRoundRect(gfx::Rect::FromLTRB(left, centreY - 2, right, centreY + 2), 2, 2,
                       gfx::FillPaint(enabled ? c.TrackBackground : c.ControlDisabled));
  // Drawn after the full track so that the accent range covers it.
  canvas.DrawRoundRect(gfx::Rect::FromLTRB(fromX, centreY - 2, toX, centreY + 2), 2, 2,
                       gfx::FillPaint(enabled ? c.Accent : c.AccentDisabled));
}

void DrawSliderThumb(gfx::Canvas& canvas, float x, float centreY, float radius, bool enabled) {
  const ColorTokens& c = Theme::Current()->Colors;
  canvas.DrawCircle(x, centreY, radius, gfx::FillPaint(enabled ? c.ThumbFill : c.TextDisabled));
  // The ring follows the disc because half its width falls inside the disc's edge and would be
  // painted over.
  canvas.DrawCircle(x, centreY, radius, gfx::StrokePaint(enabled ? c.Border : c.BorderDisabled, 1));
}

}  // namespace tirsane::detail
