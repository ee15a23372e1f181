/*
 * Gives form inputs their state colours, text baselines and chevrons, reading the current theme on
 * each call so that callers pass only their state. Hover is an eased amount from EaseState, while
 * pressed and enabled are plain flags that switch the fill at once. Both text functions share
 * CentredBaseline and differ only in horizontal alignment.
 */
#include "tirsane/controls/detail/InputVisuals.h"

#include "tirsane/animation/Animation.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/text/GlyphFallback.h"
#include "tirsane/theme/Theme.h"

namespace tirsane::inputs {

float EaseState(float value, bool on, float elapsedSeconds) {
  return Animation::EaseTowards(value, on ? 1.0f : 0.0f, elapsedSeconds,
                                Theme::Current()->Motion.StateChange());
}

gfx::Color HoverOf(gfx::Color resting, gfx::Color hoverToken, gfx::Color foreground) {
  const auto& theme = *Theme::Current();
  // Without MixOverlays the theme's token is the whole answer, and the resting and foreground
  // colours go unused.
  if (!theme.Interaction.MixOverlays) return hoverToken;
  return Animation::Lerp(resting, foreground, theme.Interaction.HoverMix);
}

gfx::Color PressOf(gfx::Color resting, gfx::Color pressToken, gfx::Color foreground) {
  const auto& theme = *Theme::Current();
  if (!theme.Interaction.MixOverlays) return pressToken;
  // Both mixes are summed so that a press goes further toward the foreground than a hover by
  // PressMix.
  return Animation::Lerp(resting, foreground, theme.Interaction.HoverMix + theme.Interaction.PressMix);
}

gfx::Color SurfaceFill(bool enabled, float hover, bool pressed) {
  const ColorTokens& c = Theme::Current()->Colors;
  // The order ranks the states: disabled wins over pressed, and pressed over hover, so a disabled
  // input shows no trace of a hover value that is still easing out.
  if (!enabled) return c.ControlDisabled;
  if (pressed) return PressOf(c.Surface, c.SurfacePressed, c.Text);
  // Hover blends in gradually: at 0.5 the fill is halfway between Surface and its hovered colour.
  return Animation::Lerp(c.Surface, HoverOf(c.Surface, c.SurfaceHover, c.Text), hover);
}

gfx::Color AccentFill(bool enabled, float hover, bool pressed) {
  const ColorTokens& c = Theme::Current()->Colors;
  if (!enabled) return c.AccentDisabled;
  if (pressed) return PressOf(c.Accent, c.AccentPressed, c.TextOnAccent);
  return Animation::Lerp(c.Accent, HoverOf(c.Accent, c.AccentHover, c.TextOnAccent), hover);
}

float CentredBaseline(const gfx::Font& font, float centreY) {
  gfx::FontMetrics m = font.Metrics();
  // Ascent counts as negative, above the baseline: -15 and 5 put the baseline 5 below centreY,
  // leaving 10 on either side of it.
  return centreY - (m.Ascent + m.Descent) / 2;
}

void DrawCentredText(gfx::Canvas& canvas, std::string_view text, float x, float centreY,
                     const gfx::Font& font, gfx::Color color) {
  gfx::Paint paint = gfx::FillPaint(color);
  GlyphFallback::Draw(canvas, text, x, CentredBaseline(font, centreY), gfx::TextAlign::Left, font, paint);
}

void DrawCentredTextAt(gfx::Canvas& canvas, std::string_view text, float x, float centreY,
                       const gfx::Font& font, gfx::Color color) {
  gfx::Paint paint = gfx::FillPaint(color);
  GlyphFallback::Draw(canvas, text, x, CentredBaseline(font, centreY), gfx::TextAlign::Center, font, paint);
}

void DrawChevron(gfx::Canvas& canvas, float cx, float cy, bool up, gfx::Color color) {
  gfx::Paint paint = gfx::StrokePaint(color, 1.5f);
  paint.Cap = gfx::StrokeCap::Round;
  // Y grows downward, so a positive tip points down: with 2.5 the arms start 2.5 above cy at cx -
  // 4 and cx + 4 and meet 2.5 below it at cx. A negative tip mirrors this, and the chevron stays 8
  // wide and 5 high.
  float tip = up ? -2.5f : 2.5f;
  canvas.DrawLine(cx - 4, cy - tip, cx, cy + tip, paint);
  canvas.DrawLine(cx, cy + tip, cx + 4, cy - tip, paint);
}

}  // namespace tirsane::inputs
