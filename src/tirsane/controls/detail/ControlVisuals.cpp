/*
 * Computes the state colours and text positions that controls draw with. A control keeps its own
 * hover and press values, advances them through EaseState on each update and passes them to
 * SurfaceFill or AccentFill, which blend the resting, hovered and pressed colours. The text
 * helpers turn a centre line into a baseline and pass measuring and drawing to GlyphFallback.
 * Nothing is stored here, so the results depend on the arguments and, for easing, the current
 * theme.
 */
#include "tirsane/controls/detail/ControlVisuals.h"

#include "tirsane/animation/Animation.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/text/GlyphFallback.h"
#include "tirsane/theme/Theme.h"

namespace tirsane::detail {

float EaseState(float value, bool on, float elapsedSeconds) {
  // The value comes in by copy, so the caller must store the result for the easing to progress.
  // The duration is read from the theme on each call, so a theme change applies from the next
  // update.
  return Animation::EaseTowards(value, on ? 1.0f : 0.0f, elapsedSeconds,
                                Theme::Current()->Motion.StateChange());
}

gfx::Color HoverOf(const ThemeData& theme, gfx::Color rest, gfx::Color hoverToken, gfx::Color foreground) {
  if (!theme.Interaction.MixOverlays) return hoverToken;
  return Animation::Lerp(rest, foreground, theme.Interaction.HoverMix);
}

gfx::Color PressedOf(const ThemeData& theme, gfx::Color rest, gfx::Color pressedToken,
                     gfx::Color foreground) {
  if (!theme.Interaction.MixOverlays) return pressedToken;
  // The two mixes add up from the resting colour, not from the hovered one: with mixes of 0.08 and
  // 0.12 a pressed fill lies 0.20 of the way to the foreground.
  return Animation::Lerp(rest, foreground, theme.Interaction.HoverMix + theme.Interaction.PressMix);
}

gfx::Color SurfaceFill(const ThemeData& theme, float hover, float press) {
  const ColorTokens& c = theme.Colors;
  gfx::Color hovered = HoverOf(theme, c.Surface, c.SurfaceHover, c.Text);
  gfx::Color pressed = PressedOf(theme, c.Surface, c.SurfacePressed, c.Text);
  // Press is applied over the hover result, so at press 1 the pressed colour shows whatever hover
  // is, and as press eases back to 0 the fill returns to the current hover blend.
  return Animation::Lerp(Animation::Lerp(c.Surface, hovered, hover), pressed, press);
}

gfx::Color AccentFill(const ThemeData& theme, float hover, float press) {
  const ColorTokens& c = theme.Colors;
  gfx::Color hovered = HoverOf(theme, c.Accent, c.AccentHover, c.TextOnAccent);
  gfx::Color pressed = PressedOf(theme, c.Accent, c.AccentPressed, c.TextOnAccent);
  return Animation::Lerp(Animation::Lerp(c.Accent, hovered, hover), pressed, press);
}

float CentredBaseline(float centreY, const gfx::Font& font) {
  gfx::FontMetrics m = font.Metrics();
  // Ascent is negative, as it is measured upward from the baseline: with -12 and 4 the baseline
  // lands 4 below centreY, and the box runs from 8 above to 8 below it.
  return centreY - (m.Ascent + m.Descent) / 2;
}

gfx::Paint RoundStroke(gfx::Color color, float width) {
  gfx::Paint paint = StrokePaint(color, width);
  paint.Cap = gfx::StrokeCap::Round;
  paint.Join = gfx::StrokeJoin::Round;
  return paint;
}

float TextWidth(std::string_view text, const gfx::Font& font) {
  if (text.empty()) return 0;
  return GlyphFallback::Measure(text, font);
}

void DrawText(gfx::Canvas& canvas, std::string_view text, float x, float baseline, const gfx::Font& font,
              gfx::Color color, gfx::TextAlign align) {
  if (text.empty()) return;
  GlyphFallback::Draw(canvas, text, x, baseline, align, font, FillPaint(color));
}

void DrawTextCentredV(gfx::Canvas& canvas, std::string_view text, float x, const gfx::Rect& rect,
                      const gfx::Font& font, gfx::Color color, gfx::TextAlign align) {
  DrawText(canvas, text, x, CentredBaseline(rect.MidY(), font), font, color, align);
}

}  // namespace tirsane::detail
