#pragma once

#include <string_view>

#include "tirsane/gfx/Color.h"
#include "tirsane/gfx/Font.h"
#include "tirsane/gfx/Paint.h"
#include "tirsane/gfx/Rect.h"
#include "tirsane/gfx/TextAlign.h"
#include "tirsane/theme/ThemeData.h"

namespace tirsane::gfx {
class Canvas;
}

namespace tirsane::detail {

// What the interactive controls share: the hover and press easing, the Surface and Accent state fills,
// and single-line text centred on its font metrics.

// One update of a hover or press value toward its target over the theme's state-change duration.
float EaseState(float value, bool on, float elapsedSeconds);

// The hovered colour of a resting fill: the token, or with MixOverlays the rest mixed toward the
// foreground by HoverMix.
gfx::Color HoverOf(const ThemeData& theme, gfx::Color rest, gfx::Color hoverToken, gfx::Color foreground);
// The pressed colour: the token, or with MixOverlays the rest mixed by HoverMix + PressMix.
gfx::Color PressedOf(const ThemeData& theme, gfx::Color rest, gfx::Color pressedToken, gfx::Color foreground);

// Surface → SurfaceHover by hover → SurfacePressed by press (overlay mixes honoured).
gfx::Color SurfaceFill(const ThemeData& theme, float hover, float press);
// Accent → AccentHover by hover → AccentPressed by press (overlay mixes toward TextOnAccent).
gfx::Color AccentFill(const ThemeData& theme, float hover, float press);

// The baseline that centres the font's ascent-to-descent box on centreY.
float CentredBaseline(float centreY, const gfx::Font& font);

using gfx::FillPaint;
using gfx::StrokePaint;
// A round-capped stroke, as chevrons and check marks are drawn.
gfx::Paint RoundStroke(gfx::Color color, float width);

// Single-line text through glyph fallback.
float TextWidth(std::string_view text, const gfx::Font& font);
void DrawText(gfx::Canvas& canvas, std::string_view text, float x, float baseline, const gfx::Font& font,
              gfx::Color color, gfx::TextAlign align = gfx::TextAlign::Left);
// Text vertically centred in the band of `rect`, starting at x.
void DrawTextCentredV(gfx::Canvas& canvas, std::string_view text, float x, const gfx::Rect& rect,
                      const gfx::Font& font, gfx::Color color, gfx::TextAlign align = gfx::TextAlign::Left);

// A square of `size` whose left edge is x, centred vertically on centreY.
inline gfx::Rect GlyphSquare(float x, float centreY, float size) {
  return gfx::Rect::FromXYWH(x, centreY - size / 2, size, size);
}

}  // namespace tirsane::detail
